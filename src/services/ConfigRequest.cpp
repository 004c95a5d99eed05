#include "services/ConfigRequest.h"

namespace game {

void ConfigRequest::Send(const std::string& url, const std::string& appId,
                         std::shared_ptr<ConfigAnswer> answer) {
  engine::HttpDone done = [answer](const engine::HttpReply& reply) {
    if (reply.ok) {
      answer->text = reply.body;
      // The service answers one line; a line end after it is not part of the configuration.
      while (!answer->text.empty() && (answer->text.back() == '\n' || answer->text.back() == '\r'))
        answer->text.pop_back();
      if (answer->text.empty()) answer->error = "empty reply";
    } else {
      answer->error = reply.error.empty() ? "request failed" : reply.error;
    }
    answer->done = true;
  };
  // No address to ask (no settings file, or a test): the default at once, without a thread.
  if (!transport && !engine::Http::IsWebAddress(url)) {
    done({false, 0, {}, "no configuration service address"});
    return;
  }
  const engine::HttpFields form = {{"appid", appId}};
  if (transport)
    transport(url, form, std::move(done));
  else
    engine::Http::PostForm(url, form, std::move(done), limits);
}

}  // namespace game
