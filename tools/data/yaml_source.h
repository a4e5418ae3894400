// One readable source file under data/, and the checked reading of its values: every
// complaint names the file and the line it is about.
#pragma once

#include <yaml-cpp/yaml.h>

#include <filesystem>
#include <stdexcept>
#include <string>

namespace trollwick::tools {

struct SourceError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

class YamlSource {
 public:
  // Reads and parses the file; a missing file or a syntax error is a SourceError.
  static YamlSource Load(const std::filesystem::path& path);
  YamlSource(std::string name, YAML::Node root) : name_(std::move(name)), root_(std::move(root)) {}

  const YAML::Node& Root() const { return root_; }
  [[noreturn]] void Fail(const YAML::Node& at, const std::string& message) const;
  // For a complaint about a line inside a block of text: lines after the node's own.
  [[noreturn]] void Fail(const YAML::Node& at, int linesAfter, const std::string& message) const;
  // The value under key; missing keys are complained about at the map's line.
  YAML::Node Need(const YAML::Node& map, const std::string& key) const;
  YAML::Node NeedSequence(const YAML::Node& map, const std::string& key, std::size_t size = 0) const;
  long Int(const YAML::Node& node, long low, long high, const std::string& what) const;
  long Int(const YAML::Node& map, const std::string& key, long low, long high) const;
  double Real(const YAML::Node& map, const std::string& key, double low, double high) const;
  std::string Text(const YAML::Node& node, std::size_t maxLength, const std::string& what) const;

 private:
  std::string name_;
  YAML::Node root_;
};

}  // namespace trollwick::tools
