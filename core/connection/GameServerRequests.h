#pragma once

// Every request the game makes of the game server, in one place: the paths below the server's
// base address (ConnectionInfoManager::homeURL, ending in "/") and the controller and method names
// of the keyed calls (WebRequestManager: base address + controller + "/" + method). What each
// caller sends and relies on is written beside the caller; a server of ours must answer all of
// these.
namespace Common::Connection::GameServerRequests {

// Settings and translations: a form POST answered with the address of the document, which is then
// fetched with a GET (the "language" field names the translations' language).
inline constexpr const char* GetSettingsURL = "game/getSettingsURL";
inline constexpr const char* GetTranslationsURL = "game/getTranslationsURL";
// The one-step forms: the path goes on with the game name and player id, or the language and game
// name; the reply is the document itself.
inline constexpr const char* GetSettingsOneStep = "game/getSettings/platform/android/gamename/";
inline constexpr const char* GetTranslationsOneStep = "game/getTranslations/platform/android/language/";
// The settings document by model id ("?modelId=" and the game name).
inline constexpr const char* Content = "game/content";

// Server time: seconds since 1970 as text.
inline constexpr const char* TimeController = "Time";
inline constexpr const char* GetTime = "GetTime";

// The methods of a ranking controller (the controller's name comes with each ranking).
inline constexpr const char* AddScore = "AddScore";
inline constexpr const char* SaveScore = "SaveScore";
inline constexpr const char* GetRanking = "GetRanking";
inline constexpr const char* GetScore = "GetScore";
inline constexpr const char* GetRankingInfo = "GetRankingInfo";
inline constexpr const char* GetTimeLeft = "GetTimeLeft";

// The inbox.
inline constexpr const char* InboxController = "Inbox";
inline constexpr const char* ReceiveMessages = "ReceiveMessages";
inline constexpr const char* MessageReceived = "MessageReceived";
inline constexpr const char* ClearInbox = "ClearInbox";

// Nicknames.
inline constexpr const char* NicknameController = "Nickname";
inline constexpr const char* SetNickname = "SetNickname";
inline constexpr const char* GetNickname = "GetNickname";
inline constexpr const char* GetNicknames = "GetNicknames";

// Support messages.
inline constexpr const char* SendFeedback = "feedback/sendFeedback";
inline constexpr const char* SendFeedbackWithMail = "feedback/sendFeedbackWithMail";

// Consent: the acceptance report (its query follows), the privacy-policy address (the package
// identifier follows) and the consent page shown by the loading screen (its query follows).
inline constexpr const char* RegisterWindowAccept = "policypopup/registerWindowAccept";
inline constexpr const char* PolicyUrl = "policy/getUrl?packageid=";
inline constexpr const char* PolicyOneStep = "policy/policyOneStep";

// The second leaderboard client: "Ranking/" followed by the method.
inline constexpr const char* LeaderboardRanking = "Ranking/";
inline constexpr const char* LeaderboardSaveScore = "saveScore";
inline constexpr const char* LeaderboardGetRanking = "getRanking";

// Statistics; replies are not read.
inline constexpr const char* StatsRegistration = "stats/registration";
inline constexpr const char* StatsLogin = "stats/login";
inline constexpr const char* StatsTrackMultipleStats = "stats/trackMultipleStats";

// Datapile event batches (the field "data").
inline constexpr const char* EventTrack = "event/track";

// Cross-promotion container images: the image name follows; the reply is the image address as a
// JSON string.
inline constexpr const char* CrosspromoContainerImage =
    "CrosspromoContainer/ImagePath?filePath=Crosspromo/Container/";
inline constexpr const char* CrosspromoBackgroundImage =
    "CrosspromoContainer/ImagePath?filePath=Crosspromo/Background/";

} // namespace Common::Connection::GameServerRequests
