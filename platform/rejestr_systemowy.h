#pragma once
// The settings store that stands in for the system registry.
//
// Keys form a tree below a root (HKEY_LOCAL_MACHINE is the one the suite
// uses). A key path is written with `\` separators, for example
// "SOFTWARE\QD6\Setup\CLOSE"; key and value names compare without regard to
// letter case, and keep the case they were created with. A value is a string
// or a 32-bit integer; a Boolean is stored as the integer 0 or 1 and reads as
// true for any non-zero integer.
//
// The whole store is one UTF-8 text file: $QD6_REGISTRY when set, otherwise
// $XDG_CONFIG_HOME/qd6/registry.ini, otherwise ~/.config/qd6/registry.ini.
// Its format:
//
//   # comment lines start with '#' or ';'
//   [HKEY_LOCAL_MACHINE\SOFTWARE\QD6\Setup\CLOSE]
//   "Kroki"="10"            a string value
//   "Zamknij"=int:1         an integer value (Booleans are 0 or 1)
//   ""="text"               the key's default (unnamed) value
//
// Each section is one key; a key also exists when a key below it does.
// Inside the quotes `\\`, `\"`, `\n`, `\r` and `\t` stand for the backslash,
// the quote, and the line-feed, carriage-return and tab characters. Lines the
// reader does not understand are kept as they stand and written back.
//
// Every access reads the file afresh (or, between BeginSnapshot and
// EndSnapshot, as the first of them read it); every change reads it, changes it and
// writes a new file renamed over the old one, all under an exclusive lock on
// "<store>.lock", so two programs writing different values at once keep both.
// Nothing stays open between calls.
//
// Model-family keys: when "SOFTWARE\QD6\Setup\BEAM", "...\PLANE",
// "...\PLATE" or "...\SHELL" under HKEY_LOCAL_MACHINE has no value `Miejsce`
// (the program folder), the key exists and `Miejsce` reads as the folder of
// the running program, so every program finds its siblings and data files
// without any set-up. A stored `Miejsce` takes precedence.
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace qd6::platform {

enum class RootKey { LocalMachine, CurrentUser };
inline constexpr RootKey HKEY_LOCAL_MACHINE = RootKey::LocalMachine;
inline constexpr RootKey HKEY_CURRENT_USER = RootKey::CurrentUser;

enum class RegistryDataType { None, String, Integer };

// Raised by the reads and writes of an open key: a value of another kind, a
// missing integer or Boolean, writing through a read-only key or with no key
// open, or a store that cannot be written.
class RegistryError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// $QD6_REGISTRY, else $XDG_CONFIG_HOME/qd6/registry.ini, else
// $HOME/.config/qd6/registry.ini.
std::string DefaultRegistryPath();

struct StoreSnapshot;

class Registry {
 public:
  // The store file is fixed at construction (DefaultRegistryPath() when empty).
  explicit Registry(std::string storePath = {});

  const std::string& StorePath() const { return path_; }
  RootKey GetRootKey() const { return root_; }
  // Changing the root closes the open key.
  void SetRootKey(RootKey root);

  // Whether the key exists; relative paths are taken from the open key.
  bool KeyExists(const std::string& key);
  // Opens the key for reading and writing; a missing key is created (with the
  // keys above it) when canCreate is true, else the result is false.
  bool OpenKey(const std::string& key, bool canCreate);
  // Opens an existing key for reading only.
  bool OpenKeyReadOnly(const std::string& key);
  void CloseKey();
  // Path of the open key below the root, empty when none is open.
  const std::string& CurrentPath() const { return current_; }
  bool HasCurrentKey() const { return open_; }

  // Values of the open key. With no key open, ValueExists is false.
  bool ValueExists(const std::string& name);
  RegistryDataType GetDataType(const std::string& name);
  // A missing string value reads as the empty text; an integer value raises.
  std::string ReadString(const std::string& name);
  // A missing value or a string value raises.
  std::int32_t ReadInteger(const std::string& name);
  bool ReadBool(const std::string& name);
  void WriteString(const std::string& name, const std::string& value);
  void WriteInteger(const std::string& name, std::int32_t value);
  void WriteBool(const std::string& name, bool value);
  // True when the value existed and was removed.
  bool DeleteValue(const std::string& name);
  // Removes a key with everything below it; true when it existed and the
  // store was written.
  bool DeleteKey(const std::string& key);

  // Names of the keys directly below the open key, and of its values.
  std::vector<std::string> GetKeyNames();
  std::vector<std::string> GetValueNames();

  // Between BeginSnapshot and EndSnapshot the reads take the store as the
  // first of them read it: a few reads that belong together (the key
  // exists, open it, read a value) read the file once. A write ends the
  // snapshot's use: the next read reads the file again.
  void BeginSnapshot();
  void EndSnapshot();

 private:
  std::shared_ptr<StoreSnapshot> Read();
  std::string Resolve(const std::string& key) const;
  void RequireWritable(const char* what) const;

  std::string path_;
  RootKey root_ = RootKey::LocalMachine;
  std::string current_;
  bool open_ = false;
  bool readOnly_ = false;
  bool holdSnapshot_ = false;
  std::shared_ptr<StoreSnapshot> snapshot_;
};

}  // namespace qd6::platform
