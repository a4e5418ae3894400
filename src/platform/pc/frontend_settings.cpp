/*
 * Turns the player's settings into "name = value" text and back, driven by one table, kRules, that
 * ties each name to a function that reads its value and one that writes it. Parsing starts from
 * the defaults and lets each recognised line change one setting, gathering complaints as text
 * instead of failing, so a bad line costs only itself. Loading falls back to the defaults in the
 * same way and creates the file when it is absent. Storing goes through the existing text again
 * and replaces only lines whose rule is marked as changed in play. A new setting therefore needs a
 * row in kRules and a field to hold it.
 */
#include "platform/pc/frontend_settings.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <optional>
#include <sstream>

#include "platform/pc/dos_files.h"

namespace trollwick {

namespace {

// One row of the table that parsing, formatting and storing all walk. The functions are plain
// pointers, so the lambdas in kRules must capture nothing.
struct SettingRule {
  const char* Name;
  const char* Comment;
  // Reads a value into the settings; empty when it is taken as it stands, otherwise what
  // was wrong and what was taken instead.
  std::string (*Read)(std::string_view value, FrontendSettings& settings);
  // Must give text that Read takes back to the same value, since the file written now is parsed at
  // the next start.
  std::string (*Write)(const FrontendSettings& settings);
  bool ChangedInPlay;  // written back when the player changes it with a key
};

// Ends the messages of readers that refuse a value. Such a reader must leave the settings
// untouched, or the message would be untrue.
constexpr const char* kKept = "; the default kept";
// More than any settings file a person writes; what is past it is not read.
constexpr std::size_t kMostBytes = 64 * 1024;

// Matches exact lower-case words only: "On" gives nothing, which the caller reports, rather than
// counting as off.
std::optional<bool> OnOff(std::string_view value) {
  for (const char* on : {"on", "yes", "true", "1"})
    if (value == on) return true;
  for (const char* off : {"off", "no", "false", "0"})
    if (value == off) return false;
  return std::nullopt;
}

// Writes to into only after the value is understood, so a refused word leaves the setting as it
// was.
std::string ReadSwitch(std::string_view value, bool& into) {
  const auto read = OnOff(value);
  if (!read) return "'" + std::string(value) + "' is neither on nor off" + kKept;
  into = *read;
  return "";
}

std::string Switch(bool on) { return on ? "on" : "off"; }

// Takes a whole number and nothing else: "70" is read, while "70%", "+70" and an empty text give
// nothing.
std::optional<long long> Number(std::string_view text) {
  long long value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // Digits too many for a long long are still a number, so they become a huge value of the same
  // sign, far outside an int. Clamped then brings it to the nearest limit and reports it, instead
  // of the text being called no number. The front character exists here, because this error needs
  // digits to have been read.
  if (error == std::errc::result_out_of_range) return text.front() == '-' ? -(1LL << 62) : (1LL << 62);
  // from_chars stops quietly at the first character it can't use, so the end must be checked too;
  // otherwise "12abc" would pass as 12.
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// The number clamped into low..high; what was changed, if anything.
std::string Clamped(const char* what, long long value, int low, int high, int& into) {
  // Clamping happens in long long, before narrowing to int, so a huge value can't wrap round into
  // the range. A volume of 150 stores 100 and returns "the volume 150 is out of 0-100, 100 taken".
  into = int(std::clamp<long long>(value, low, high));
  if (into == value) return "";
  return std::string(what) + " " + std::to_string(value) + " is out of " + std::to_string(low) + "-" +
         std::to_string(high) + ", " + std::to_string(into) + " taken";
}

std::string ReadVolume(std::string_view value, FrontendSettings& settings) {
  const auto number = Number(value);
  if (!number) return "the volume '" + std::string(value) + "' is not a number" + kKept;
  return Clamped("the volume", *number, 0, FrontendSettings::kMaxVolume, settings.Volume);
}

std::string ReadScaling(std::string_view value, FrontendSettings& settings) {
  constexpr std::array<std::pair<const char*, Scaling>, 3> kNames{
      {{"sharp", Scaling::Sharp}, {"integer", Scaling::Integer}, {"stretch", Scaling::Stretch}}};
  for (const auto& [name, scaling] : kNames) {
    if (value == name) {
      settings.Scale = scaling;
      return "";
    }
  }
  return "the scaling '" + std::string(value) + "' is none of sharp, integer and stretch" + kKept;
}

std::string ScalingName(const FrontendSettings& settings) {
  switch (settings.Scale) {
    case Scaling::Integer: return "integer";
    case Scaling::Stretch: return "stretch";
    // Sharp shares the default branch, so there is a name for every value and the written file can
    // be read again.
    default: return "sharp";
  }
}

// Both sides must be numbers before either is stored, so "800x" changes nothing. Each is then
// clamped separately: "100x100" becomes 320x240 with two complaints joined into one line.
std::string ReadWindowSize(std::string_view value, FrontendSettings& settings) {
  if (value == "auto") {
    // Zero in both fields stands for auto. A size given in figures can't end up as zero, because
    // the lower limits are above it.
    settings.WindowWidth = settings.WindowHeight = 0;
    return "";
  }
  const std::size_t x = value.find('x');
  const auto width = x == value.npos ? std::nullopt : Number(value.substr(0, x));
  const auto height = x == value.npos ? std::nullopt : Number(value.substr(x + 1));
  if (!width || !height) return "the window size '" + std::string(value) + "' is neither auto nor WIDTHxHEIGHT" + kKept;
  std::string clamped = Clamped("the window width", *width, FrontendSettings::kMinWindowWidth,
                                FrontendSettings::kMaxWindowSide, settings.WindowWidth);
  const std::string high = Clamped("the window height", *height, FrontendSettings::kMinWindowHeight,
                                   FrontendSettings::kMaxWindowSide, settings.WindowHeight);
  if (!high.empty()) clamped += (clamped.empty() ? "" : "; ") + high;
  return clamped;
}

std::string WindowSize(const FrontendSettings& settings) {
  // The width alone decides, as ReadWindowSize sets both sides to zero together.
  if (settings.WindowWidth == 0) return "auto";
  return std::to_string(settings.WindowWidth) + "x" + std::to_string(settings.WindowHeight);
}

std::string ReadCoach(std::string_view value, FrontendSettings& settings) {
  // The word itself is kept as text, so this test is what holds Coach to the three known values
  // when it comes from the file.
  if (value != "off" && value != "new" && value != "on")
    return "'" + std::string(value) + "' is not off, new or on" + kKept;
  settings.Coach = std::string(value);
  return "";
}

// In the order the file lists them.
const std::array<SettingRule, 12> kRules{{
    {"volume", "Loudness of the speaker, 0 (silent) to 100 (full). F7 and F8 set it while playing.", ReadVolume,
     [](const FrontendSettings& s) { return std::to_string(s.Volume); }, true},
    {"mute", "Start with the speaker silenced: on or off. Ctrl+U switches it while playing.",
     [](std::string_view v, FrontendSettings& s) -> std::string { return ReadSwitch(v, s.Mute); },
     [](const FrontendSettings& s) { return Switch(s.Mute); }, true},
    {"scaling",
     "How the picture fills the window: sharp (as large as fits, crisp), integer (whole multiples only), "
     "stretch (all of it).",
     ReadScaling, ScalingName, false},
    {"aspect_correction", "Show every display mode at 4:3, as the monitors of the time did: on or off.",
     [](std::string_view v, FrontendSettings& s) -> std::string { return ReadSwitch(v, s.AspectCorrection); },
     [](const FrontendSettings& s) { return Switch(s.AspectCorrection); }, false},
    {"vsync", "Wait for the display's refresh before showing a picture: on or off.",
     [](std::string_view v, FrontendSettings& s) -> std::string { return ReadSwitch(v, s.Vsync); },
     [](const FrontendSettings& s) { return Switch(s.Vsync); }, false},
    {"fullscreen", "Start on the full screen: on or off. Alt+Enter switches it; --fullscreen and --windowed choose.",
     [](std::string_view v, FrontendSettings& s) -> std::string { return ReadSwitch(v, s.Fullscreen); },
     [](const FrontendSettings& s) { return Switch(s.Fullscreen); }, true},
    {"window_size", "Size of the window: WIDTHxHEIGHT, or auto to fit the desktop. Kept as you leave it.",
     ReadWindowSize, WindowSize, true},
    {"pause_on_focus_loss", "Pause the game while the window is not the one you type in: on or off.",
     [](std::string_view v, FrontendSettings& s) -> std::string { return ReadSwitch(v, s.PauseOnFocusLoss); },
     [](const FrontendSettings& s) { return Switch(s.PauseOnFocusLoss); }, false},
    {"blink", "Blinking text blinks, as on the PC: on or off (then it stays lit).",
     [](std::string_view v, FrontendSettings& s) -> std::string { return ReadSwitch(v, s.Blink); },
     [](const FrontendSettings& s) { return Switch(s.Blink); }, false},
    {"coach", "The coach's hints on row 24: new (a character's first five sessions), on or off.", ReadCoach,
     [](const FrontendSettings& s) { return s.Coach; }, false},
    {"side_view", "Water, rig and fish in the blank half of the text retrieve: on or off.",
     [](std::string_view v, FrontendSettings& s) -> std::string { return ReadSwitch(v, s.SideView); },
     [](const FrontendSettings& s) { return Switch(s.SideView); }, false},
    {"quick_rig", "Item lists start on what you can pick, and a hole offers last time's rig: on or off.",
     [](std::string_view v, FrontendSettings& s) -> std::string { return ReadSwitch(v, s.QuickRig); },
     [](const FrontendSettings& s) { return Switch(s.QuickRig); }, false},
}};

// Strips blanks from both ends. The carriage return is among them because getline leaves it on
// lines that end in CR LF, where it would spoil the comparison of values.
std::string_view Trimmed(std::string_view text) {
  const auto first = text.find_first_not_of(" \t\r");
  if (first == text.npos) return {};
  return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

// A setting line as name and value; nothing for a blank or comment line.
struct SettingLine {
  // Views into the line given to SplitLine, valid only while that string lives unchanged.
  std::string_view Name, Value;
  bool HasEquals = false;
};
std::optional<SettingLine> SplitLine(std::string_view line) {
  // Everything from the first # is dropped, wherever it stands, so "volume = 70 # loud" gives the
  // name "volume" and the value "70". No value can contain a #. Without one, find returns npos and
  // substr keeps the whole line.
  line = Trimmed(line.substr(0, line.find('#')));
  if (line.empty()) return std::nullopt;
  const std::size_t equals = line.find('=');
  // A line without an equals sign is passed on as a name rather than dropped, so that parsing can
  // complain about it.
  if (equals == line.npos) return SettingLine{line, {}, false};
  return SettingLine{Trimmed(line.substr(0, equals)), Trimmed(line.substr(equals + 1)), true};
}

// The pointer leads into kRules itself, so two lookups of one name give the same address; storing
// relies on that to see which settings it has met.
const SettingRule* RuleNamed(std::string_view name) {
  for (const SettingRule& rule : kRules)
    if (name == rule.Name) return &rule;
  return nullptr;
}

std::string TextOf(const std::vector<std::uint8_t>& bytes) { return {bytes.begin(), bytes.end()}; }

bool WriteText(const std::filesystem::path& file, const std::string& text) {
  return DosFiles(file.parent_path())
      .Write(file.filename().string(), std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

}  // namespace

// Lines are taken in order into the same settings, so when a name appears twice the later valid
// value wins. Blank and comment lines are counted too, to make the reported line numbers match an
// editor's.
ParsedSettings ParseFrontendSettings(std::string_view text) {
  ParsedSettings parsed;
  std::istringstream lines{std::string(text)};
  int number = 0;
  for (std::string line; std::getline(lines, line);) {
    ++number;
    const auto setting = SplitLine(line);
    if (!setting) continue;
    const std::string where = "line " + std::to_string(number) + ": ";
    const SettingRule* rule = RuleNamed(setting->Name);
    if (!rule || !setting->HasEquals) {
      parsed.Problems.push_back(where + "'" + std::string(Trimmed(line)) + "' is not a setting; ignored");
      continue;
    }
    // The rule has already stored a usable value, or left the old one, by the time its message
    // comes back; a problem never stops the loop.
    if (const std::string problem = rule->Read(setting->Value, parsed.Settings); !problem.empty())
      parsed.Problems.push_back(where + problem);
  }
  return parsed;
}

std::string FormatFrontendSettings(const FrontendSettings& settings) {
  const FrontendSettings defaults;
  std::string text =
      "# TROLLWICK's window and terminal: one setting a line, as name = value. A line\n"
      "# starting with # is a comment; remove a setting to have its default again.\n";
  for (const SettingRule& rule : kRules) {
    // The default is written by the rule's own Write from a fresh FrontendSettings, so the comment
    // can't drift from the real default.
    text += "\n# " + std::string(rule.Comment) + " Default: " + rule.Write(defaults) + "\n";
    text += std::string(rule.Name) + " = " + rule.Write(settings) + "\n";
  }
  return text;
}

ParsedSettings LoadFrontendSettings(const std::filesystem::path& file) {
  const auto bytes = DosFiles(file.parent_path()).Read(file.filename().string(), kMostBytes);
  if (bytes) return ParseFrontendSettings(TextOf(*bytes));
  ParsedSettings parsed;
  std::error_code error;
  // A failed read alone doesn't tell an absent file from an unreadable one. An existing file is
  // left alone here, and only an absent one is created. The error argument keeps the check from
  // throwing.
  if (std::filesystem::exists(file, error)) {
    parsed.Problems.push_back("cannot read it; the defaults are used");
  } else if (!WriteText(file, FormatFrontendSettings(parsed.Settings))) {
    parsed.Problems.push_back("cannot write it; the defaults are used");
  }
  return parsed;
}

bool StoreFrontendSettings(const std::filesystem::path& file, const FrontendSettings& settings) {
  const auto bytes = DosFiles(file.parent_path()).Read(file.filename().string(), kMostBytes);
  // With no text to work from, the whole file is written, comments included.
  if (!bytes) return WriteText(file, FormatFrontendSettings(settings));
  std::istringstream lines{TextOf(*bytes)};
  std::string text;
  std::vector<const SettingRule*> written;
  for (std::string line; std::getline(lines, line);) {
    const auto setting = SplitLine(line);
    // Lines that are blank, commented, unknown or without an equals sign get no rule and pass
    // through untouched.
    const SettingRule* rule = setting && setting->HasEquals ? RuleNamed(setting->Name) : nullptr;
    if (rule && rule->ChangedInPlay) {
      // The rule must be found before this assignment, because the views in setting point into the
      // text being replaced. A name that occurs twice is rewritten both times, so the later line
      // can't bring an old value back.
      line = std::string(rule->Name) + " = " + rule->Write(settings);
      written.push_back(rule);
    }
    // getline removed the line end. Putting it back on the last line as well makes the settings
    // appended below start on lines of their own.
    text += line + "\n";
  }
  // Adds the settings changed in play that the file doesn't mention, perhaps because the player
  // removed them; otherwise the new value would be lost.
  for (const SettingRule& rule : kRules)
    if (rule.ChangedInPlay && std::find(written.begin(), written.end(), &rule) == written.end())
      text += std::string(rule.Name) + " = " + rule.Write(settings) + "\n";
  return WriteText(file, text);
}

}  // namespace trollwick
