/*
 * Wraps yaml-cpp nodes in checked reads. Load parses a file and keeps its name beside the root;
 * the readers then go through Need to find a value, check its shape and range, and hand any
 * complaint to Fail, which throws a SourceError built from the stored name and the node's line.
 */
#include "yaml_source.h"

namespace trollwick::tools {

namespace {

std::string Where(const std::string& name, const YAML::Mark& mark) {
  return name + ":" + std::to_string(mark.line + 1);
}

}  // namespace

YamlSource YamlSource::Load(const std::filesystem::path& path) {
  try {
    return YamlSource(path.string(), YAML::LoadFile(path.string()));
  } catch (const YAML::BadFile&) {
    // BadFile derives from YAML::Exception, so it has to be caught first; it has no useful line to
    // report.
    throw SourceError(path.string() + ": cannot be read");
  } catch (const YAML::Exception& e) {
    throw SourceError(Where(path.string(), e.mark) + ": " + e.msg);
  }
}

void YamlSource::Fail(const YAML::Node& at, const std::string& message) const {
  throw SourceError(Where(name_, at.Mark()) + ": " + message);
}

void YamlSource::Fail(const YAML::Node& at, int linesAfter, const std::string& message) const {
  YAML::Mark mark = at.Mark();
  mark.line += linesAfter;
  throw SourceError(Where(name_, mark) + ": " + message);
}

YAML::Node YamlSource::Need(const YAML::Node& map, const std::string& key) const {
  if (!map.IsMap()) Fail(map, "expected a map with \"" + key + "\"");
  // The map is const, so looking up an absent key adds nothing and yields a node that tests false.
  YAML::Node value = map[key];
  if (!value) Fail(map, "\"" + key + "\" is missing");
  return value;
}

YAML::Node YamlSource::NeedSequence(const YAML::Node& map, const std::string& key, std::size_t size) const {
  YAML::Node value = Need(map, key);
  if (!value.IsSequence()) Fail(value, "\"" + key + "\" must be a list");
  // Size 0 means any length, including an empty list.
  if (size != 0 && value.size() != size)
    Fail(value, "\"" + key + "\" must have " + std::to_string(size) + " entries, not " + std::to_string(value.size()));
  return value;
}

long YamlSource::Int(const YAML::Node& node, long low, long high, const std::string& what) const {
  long value = 0;
  try {
    // SourceError is not a YAML::Exception, so this complaint passes the catch below unchanged;
    // only a failed conversion, such as "3.5", lands there.
    if (!node.IsScalar()) Fail(node, what + " must be a number");
    value = node.as<long>();
  } catch (const YAML::Exception&) {
    Fail(node, what + " must be a whole number");
  }
  // Both bounds are inclusive.
  if (value < low || value > high)
    Fail(node, what + " is " + std::to_string(value) + ", outside " + std::to_string(low) + "-" + std::to_string(high));
  return value;
}

long YamlSource::Int(const YAML::Node& map, const std::string& key, long low, long high) const {
  return Int(Need(map, key), low, high, "\"" + key + "\"");
}

double YamlSource::Real(const YAML::Node& map, const std::string& key, double low, double high) const {
  const YAML::Node node = Need(map, key);
  double value = 0;
  try {
    if (!node.IsScalar()) Fail(node, "\"" + key + "\" must be a number");
    value = node.as<double>();
  } catch (const YAML::Exception&) {
    Fail(node, "\"" + key + "\" must be a number");
  }
  // Written as a negated test so that NaN, which fails every comparison, is refused too.
  if (!(value >= low && value <= high))
    Fail(node, "\"" + key + "\" is " + node.Scalar() + ", outside " + std::to_string(low) + "-" + std::to_string(high));
  return value;
}

std::string YamlSource::Text(const YAML::Node& node, std::size_t maxLength, const std::string& what) const {
  if (!node.IsScalar()) Fail(node, what + " must be a text");
  const std::string text = node.Scalar();
  // Counts bytes, so a UTF-8 "é" uses two; an empty text passes.
  if (text.size() > maxLength)
    Fail(node, what + " \"" + text + "\" is longer than " + std::to_string(maxLength) + " characters");
  return text;
}

}  // namespace trollwick::tools
