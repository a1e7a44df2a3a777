#pragma once

namespace yumblet::cloud {
class Client;
}

namespace yumblet::platform {

class Analytics;
class CrashReporter;
class GameTuning;
class Links;
class Notifications;
class RewardedVideo;
class Sharing;
class SocialNetwork;
class Store;

// All that the game calls outside itself and the engine. Each service has a header of its own name in this folder, and
// outlives the engine. DesktopServices fills this record; a publisher or a test may put in others.
struct Services {
  cloud::Client& cloud;
  SocialNetwork& social;
  Store& store;
  RewardedVideo& video;
  GameTuning& tuning;
  // The three back ends for game events: the cloud's, the social network's and the engine's.
  Analytics& analytics;
  Analytics& socialEvents;
  Analytics& engineEvents;
  CrashReporter& crashReporter;
  Notifications& notifications;
  Links& links;
  Sharing& sharing;
};

}  // namespace yumblet::platform
