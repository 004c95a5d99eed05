#pragma once
// The one request for the house-ad configuration: a form post of "appid" to the configuration
// service. Tests swap the transport for a fake; the answer arrives on the main thread.
#include <functional>
#include <memory>
#include <string>

#include "engine/platform/Http.h"

namespace game {

struct ConfigAnswer {
  bool done = false;
  std::string text;   // the reply body when there is no error
  std::string error;  // why the request failed
};

class ConfigRequest {
 public:
  using Transport = std::function<void(const std::string& url, const engine::HttpFields& form,
                                       engine::HttpDone done)>;
  // Null: engine::Http with `limits`.
  static inline Transport transport;
  static inline engine::HttpLimits limits{3000, 6000, 64 * 1024};

  static void Send(const std::string& url, const std::string& appId,
                   std::shared_ptr<ConfigAnswer> answer);
};

}  // namespace game
