// Installs the game into a temporary prefix, as a packager would, and plays a level with the
// installed executable: it must find its data beside itself, not in the source tree.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "support/TempFolder.h"

extern char** environ;

namespace fs = std::filesystem;

namespace {

// Runs a program with an argument list (no shell); its output goes to `log`. Returns the exit code.
int RunProgram(const std::vector<std::string>& args, const fs::path& log) {
  std::vector<char*> argv;
  for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, log.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
  posix_spawn_file_actions_adddup2(&actions, 1, 2);
  pid_t pid = 0;
  const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (spawned != 0) return -1;
  int status = 0;
  waitpid(pid, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string Slurp(const fs::path& file) {
  std::ifstream in(file);
  return {std::istreambuf_iterator<char>(in), {}};
}

// What the desktop reads of the install: the licence, the AppStream metadata (with screenshots
// the game makes), the desktop entry and the manual page, each through its own checker where
// it is installed (scripts/deps installs them).
void CheckInstalledMetadata(const fs::path& prefix, const fs::path& dir) {
  // The Debian package depends on fonts-dejavu-core: no second copy of the font.
  EXPECT_FALSE(fs::exists(prefix / "share/zelmorvane/fonts"));
  EXPECT_NE(Slurp(prefix / "share/doc/zelmorvane/copyright").find("License: Expat"),
            std::string::npos);
  const fs::path metainfoFile = prefix / "share/metainfo/com.zelmorvane.parking.metainfo.xml";
  const fs::path desktopFile = prefix / "share/applications/com.zelmorvane.parking.desktop";
  const std::string metainfo = Slurp(metainfoFile);
  for (const char* part :
       {"<project_license>MIT</project_license>", "<release version=\"" ZELMORVANE_VERSION "\"",
        "money-advertising", "violence-cartoon", "<screenshot type=\"default\">",
        "<url type=\"homepage\">"})
    EXPECT_NE(metainfo.find(part), std::string::npos) << part;
  const std::string shots = Slurp(fs::path(ZELMORVANE_SOURCE_DIR) / "scripts/screenshots");
  for (size_t at = metainfo.find("/screenshots/"); at != std::string::npos;
       at = metainfo.find("/screenshots/", at + 1)) {
    const size_t start = at + 13, end = metainfo.find(".png", start);
    ASSERT_NE(end, std::string::npos);
    const std::string name = metainfo.substr(start, end - start);
    EXPECT_NE(shots.find("shot " + name + " "), std::string::npos)
        << name << " is no screenshot the game makes";
  }
  EXPECT_NE(Slurp(desktopFile).find("StartupWMClass=com.zelmorvane.parking"), std::string::npos);
  const std::vector<std::vector<std::string>> checks = {
      {"/usr/bin/appstreamcli", "validate", "--pedantic", "--no-net", metainfoFile.string()},
      {"/usr/bin/desktop-file-validate", desktopFile.string()},
      {"/usr/bin/man", "--warnings", "-l", "-E", "UTF-8", "-T", "utf8",
       (prefix / "share/man/man6/zelmorvane.6.gz").string()}};
  for (const auto& check : checks) {
    if (!fs::exists(check[0])) continue;
    const fs::path out = dir / "check.txt";
    fs::remove(out);
    EXPECT_EQ(RunProgram(check, out), 0) << check[0] << ": " << Slurp(out);
    const std::string said = Slurp(out);
    if (check[0] == "/usr/bin/man") {
      EXPECT_EQ(said.find("warning"), std::string::npos) << said;
      const std::string page = Slurp(fs::path(ZELMORVANE_BUILD_DIR) / "man/zelmorvane.6");
      for (const char* section : {".SH KEYS", ".SH ENVIRONMENT", ".SH FILES", ".SH EXIT STATUS"})
        EXPECT_NE(page.find(section), std::string::npos) << section;
    } else {
      EXPECT_EQ(said.find("W:"), std::string::npos) << said;
      EXPECT_EQ(said.find("I:"), std::string::npos) << said;
      EXPECT_EQ(said.find("P:"), std::string::npos) << said;
    }
  }
}

TEST(InstallTest, TheInstalledGameFindsItsDataAndPlaysALevel) {
  const testsupport::TempFolder folder("zelmorvane-install");
  const fs::path& dir = folder;
  const fs::path prefix = dir / "prefix", log = dir / "log.txt";
  ASSERT_EQ(RunProgram({ZELMORVANE_CMAKE_COMMAND, "--install", ZELMORVANE_BUILD_DIR, "--prefix",
                        prefix.string()},
                       log),
            0)
      << Slurp(log);

  for (const char* file :
       {"bin/zelmorvane", "share/zelmorvane/vehicles.json", "share/zelmorvane/levels/mode2/16.json",
        "share/applications/com.zelmorvane.parking.desktop",
        "share/metainfo/com.zelmorvane.parking.metainfo.xml",
        "share/icons/hicolor/48x48/apps/com.zelmorvane.parking.png",
        "share/icons/hicolor/256x256/apps/com.zelmorvane.parking.png",
        "share/man/man6/zelmorvane.6.gz", "share/doc/zelmorvane/copyright"})
    EXPECT_TRUE(fs::is_regular_file(prefix / file)) << file;
  CheckInstalledMetadata(prefix, dir);

  // Moved away from the build tree, and with no override, the game must find its own data.
  const fs::path moved = dir / "moved";
  fs::rename(prefix, moved);
  const char* override = std::getenv("ZELMORVANE_CONTENT_DIR");
  const std::string saved = override ? override : "";
  unsetenv("ZELMORVANE_CONTENT_DIR");
  const fs::path report = dir / "run.json";
  const int code = RunProgram({(moved / "bin/zelmorvane").string(), "--headless", "--level", "2",
                               "--mode", "1", "--autopilot", "--frames", "6000", "--data-dir",
                               (dir / "save").string(), "--report", report.string()},
                              log);
  if (override) setenv("ZELMORVANE_CONTENT_DIR", saved.c_str(), 1);
  const fs::path versionOut = dir / "version.txt";
  EXPECT_EQ(RunProgram({(moved / "bin/zelmorvane").string(), "--version"}, versionOut), 0);
  EXPECT_EQ(Slurp(versionOut), "zelmorvane " ZELMORVANE_VERSION "\n");
  ASSERT_EQ(code, 0) << Slurp(log);
  std::ifstream in(report);
  const auto json = nlohmann::json::parse(in);
  EXPECT_EQ(json["outcome"], "completed") << json.dump();
  EXPECT_NE(Slurp(dir / "save" / "zelmorvane.log").find("zelmorvane " ZELMORVANE_VERSION),
            std::string::npos);
}

}  // namespace

namespace {

// Builds the Debian package into `out` with a fixed source date; its path, or empty.
fs::path Package(const fs::path& out, const fs::path& log) {
  fs::create_directories(out);
  setenv("SOURCE_DATE_EPOCH", "1767225600", 1);
  const int code =
      RunProgram({ZELMORVANE_CPACK_COMMAND, "-G", "DEB", "--config",
                  std::string(ZELMORVANE_BUILD_DIR) + "/CPackConfig.cmake", "-B", out.string()},
                 log);
  unsetenv("SOURCE_DATE_EPOCH");
  if (code != 0) return {};
  for (const auto& entry : fs::directory_iterator(out))
    if (entry.path().extension() == ".deb") return entry.path();
  return {};
}

std::string Field(const fs::path& deb, const std::string& field, const fs::path& dir) {
  const fs::path out = dir / ("field-" + field + ".txt");
  fs::remove(out);
  RunProgram({"/usr/bin/dpkg-deb", "-f", deb.string(), field}, out);
  return Slurp(out);
}

// The package as a Debian packager checks it: every library it needs named, the same bytes
// from two builds, and lintian clean but for the overrides it ships.
TEST(InstallTest, ThePackageNamesItsLibrariesIsReproducibleAndPassesLintian) {
  if (!fs::exists("/usr/bin/dpkg-deb") || !fs::exists("/usr/bin/dpkg-shlibdeps"))
    GTEST_SKIP() << "no dpkg-dev here";
  const testsupport::TempFolder folder("zelmorvane-package");
  const fs::path& dir = folder;
  const fs::path log = dir / "log.txt";
  const fs::path first = Package(dir / "a", log), second = Package(dir / "b", log);
  ASSERT_FALSE(first.empty()) << Slurp(log);
  ASSERT_FALSE(second.empty()) << Slurp(log);
  EXPECT_EQ(Slurp(first), Slurp(second)) << "two builds of the package differ";

  const std::string depends = Field(first, "Depends", dir);
  for (const char* library :
       {"libsdl2-2.0-0", "libsdl2-mixer-2.0-0", "libsdl2-ttf-2.0-0", "libgl1", "libegl1",
        "libgl1-mesa-dri", "fonts-dejavu-core", "libfontconfig1", "libepoxy0"})
    EXPECT_NE(depends.find(library), std::string::npos) << library << " in " << depends;
  const std::string recommends = Field(first, "Recommends", dir);
  EXPECT_NE(recommends.find("libnotify-bin"), std::string::npos) << recommends;
  EXPECT_NE(recommends.find("xdg-utils"), std::string::npos) << recommends;

  if (fs::exists("/usr/bin/lintian")) {
    const fs::path out = dir / "lintian.txt";
    const int code =
        RunProgram({"/usr/bin/lintian", "-I", "--pedantic", "--allow-root", first.string()}, out);
    // Only the overrides' own notes may remain ("N:" lines are lintian's, about itself).
    std::string findings;
    std::ifstream in(out);
    for (std::string line; std::getline(in, line);)
      if (line.size() > 1 && line[1] == ':' && line[0] != 'N') findings += line + "\n";
    EXPECT_EQ(code, 0) << Slurp(out);
    EXPECT_EQ(findings, "");
  }
}

}  // namespace

namespace {

std::vector<std::string> Words(const std::string& line) {
  std::vector<std::string> words;
  std::istringstream in(line);
  for (std::string w; in >> w;) words.push_back(w);
  return words;
}

// What decides whether a source compiles the same: its defines, include folders and language.
std::string CompileSetting(const std::string& command) {
  const std::vector<std::string> words = Words(command);
  std::string setting;
  for (size_t i = 0; i < words.size(); ++i) {
    const std::string& w = words[i];
    if (w == "-isystem" && i + 1 < words.size())
      setting += w + " " + words[++i] + " ";
    else if (w.starts_with("-D") || w.starts_with("-I") || w.starts_with("-std="))
      setting += w + " ";
  }
  return setting;
}

// Source file and object of each compile, with its setting.
std::map<std::string, std::string> CompileSettings(const fs::path& buildDir) {
  std::ifstream in(buildDir / "compile_commands.json");
  std::map<std::string, std::string> settings;
  for (const auto& entry : nlohmann::json::parse(in)) {
    const std::string command = entry["command"];
    const size_t object = command.find(" -o ");
    const std::string out = command.substr(object + 4, command.find(' ', object + 4) - object - 4);
    settings[std::string(entry["file"]) + " " + out] = CompileSetting(command);
  }
  return settings;
}

// pkg-config's folders with every package but cpp-httplib: a machine without it.
fs::path PackagesWithoutHttplib(const fs::path& dir, const fs::path& log) {
  const fs::path searched = dir / "pc-path.txt";
  RunProgram({"/usr/bin/pkg-config", "--variable", "pc_path", "pkg-config"}, searched);
  const fs::path pc = dir / "pc";
  fs::create_directories(pc);
  std::string path = Slurp(searched);
  path.erase(path.find_last_not_of("\n") + 1);
  std::istringstream folders(path);
  for (std::string folder; std::getline(folders, folder, ':');) {
    std::error_code missing;
    for (const auto& file : fs::directory_iterator(folder, missing)) {
      const fs::path link = pc / file.path().filename();
      if (file.path().filename() != "cpp-httplib.pc" && !fs::exists(link))
        fs::create_symlink(file.path(), link);
    }
  }
  std::ofstream(log, std::ios::app) << "pkg-config path: " << path << "\n";
  return pc;
}

// With the tests off, the game and its tools build on a machine without GoogleTest, Google
// Benchmark and cpp-httplib: the build configures without them, its graph is complete, nothing
// it links names them, no source of the game or tools includes them, and every source compiles
// with the same defines and include folders as in this build (which compiled them all).
TEST(InstallTest, TheGameAndItsToolsBuildWithoutTheTestLibraries) {
  const fs::path dir =
      fs::temp_directory_path() / ("zelmorvane-notests-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  const fs::path log = dir / "log.txt", build = dir / "build";
  const fs::path pc = PackagesWithoutHttplib(dir, log);
  ASSERT_EQ(RunProgram({"/usr/bin/env", "PKG_CONFIG_LIBDIR=" + pc.string(),
                        "PKG_CONFIG_PATH=", ZELMORVANE_CMAKE_COMMAND, "-S", ZELMORVANE_SOURCE_DIR,
                        "-B", build.string(), "-G", "Ninja", "-DBUILD_TESTING=OFF",
                        "-DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON",
                        "-DCMAKE_DISABLE_FIND_PACKAGE_benchmark=ON"},
                       log),
            0)
      << Slurp(log);
  ASSERT_EQ(RunProgram({"/usr/bin/ninja", "-C", build.string(), "-n"}, log), 0) << Slurp(log);

  const std::string graph = Slurp(build / "build.ninja");
  for (const char* target : {"zelmorvane", "levelcheck", "makeicon", "adrate"})
    EXPECT_NE(graph.find(std::string("\nbuild ") + target + ":"), std::string::npos) << target;
  for (const char* target : {"tests", "bench"})
    EXPECT_EQ(graph.find(std::string("\nbuild ") + target + ":"), std::string::npos) << target;
  std::istringstream lines(graph);
  for (std::string line; std::getline(lines, line);) {
    if (line.find("LINK_LIBRARIES") == std::string::npos) continue;
    for (const char* library : {"gtest", "gmock", "benchmark", "httplib"})
      EXPECT_EQ(line.find(library), std::string::npos) << line;
  }

  for (const char* folder : {"src", "app", "tools"})
    for (const auto& file :
         fs::recursive_directory_iterator(fs::path(ZELMORVANE_SOURCE_DIR) / folder)) {
      if (!file.is_regular_file() || file.path().filename() == "houseads-server.cpp") continue;
      const std::string text = Slurp(file.path());
      for (const char* header : {"<gtest/", "<gmock/", "<benchmark/", "httplib.h"})
        EXPECT_EQ(text.find(header), std::string::npos) << file.path() << " includes " << header;
    }

  const auto built = CompileSettings(ZELMORVANE_BUILD_DIR), off = CompileSettings(build);
  EXPECT_GT(off.size(), 100u);
  // The house-ad server needs cpp-httplib: without it, it is left out of the build.
  const size_t all = graph.find("\nbuild all: phony");
  ASSERT_NE(all, std::string::npos);
  EXPECT_EQ(graph.substr(all, graph.find('\n', all + 1) - all).find("houseads-server"),
            std::string::npos);
  for (const auto& [source, setting] : off) {
    if (source.find("houseads-server.dir") != std::string::npos) continue;
    const auto same = built.find(source);
    ASSERT_NE(same, built.end()) << source << " is compiled only without the tests";
    EXPECT_EQ(same->second, setting) << source;
  }
  fs::remove_all(dir);
}

}  // namespace
