/* Preloaded by scripts/sanitize: libraries opened at run time (Mesa's drivers through SDL, the
 * sound back-ends) stay mapped until the process ends, so the leak check at exit can still
 * name them, and scripts/lsan.supp can match their frames by library name. */
int dlclose(void* handle) {
  (void)handle;
  return 0;
}
