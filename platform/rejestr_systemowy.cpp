#include "platform/rejestr_systemowy.h"

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <unordered_map>
#include <unordered_set>
#include <unistd.h>

#include "platform/pliki.h"

namespace qd6::platform {
namespace {

constexpr const char* kNewFileHeader = "# QD6 settings store: one [key] a section, \"Name\"=\"text\" or \"Name\"=int:N a line.";

struct Entry {
  bool raw = false;        // a line kept as it stood
  std::string rawText;
  std::string name;
  RegistryDataType type = RegistryDataType::None;
  std::string text;
  std::int32_t number = 0;
};

struct Section {
  bool rawHeader = false;  // a header of an unknown root: kept, never matched
  std::string header;      // the header line of a raw section
  RootKey root = RootKey::LocalMachine;
  std::string path;        // components joined by `\`, as created
  std::vector<Entry> entries;
};

// The sections are indexed once per read of the file: by root and folded
// path, and by every key that exists because a key below it does. A lookup
// is then one hash, however many sections the store holds (a linear scan
// per header made reading a store of n sections cost n²).
struct Store {
  std::vector<std::string> preamble;  // lines before the first section
  std::vector<Section> sections;
  std::unordered_map<std::string, std::size_t> index;  // IndexKey -> position in sections
  std::unordered_set<std::string> above;               // IndexKey of keys that exist only by a key below
};

const char* RootName(RootKey r) { return r == RootKey::CurrentUser ? "HKEY_CURRENT_USER" : "HKEY_LOCAL_MACHINE"; }

std::string Fold(std::string_view s) {
  std::string out(s);
  for (char& c : out)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return out;
}

bool SameName(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    char x = a[i], y = b[i];
    if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
    if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
    if (x != y) return false;
  }
  return true;
}

// Components of a key path, empty ones dropped, joined by `\`.
std::string Normalize(std::string_view key) {
  std::string out, part;
  auto flush = [&] {
    if (part.empty()) return;
    if (!out.empty()) out += '\\';
    out += part;
    part.clear();
  };
  for (char c : key) {
    if (c == '\\') flush();
    else part += c;
  }
  flush();
  return out;
}

bool ValidKeyPath(std::string_view path) {
  for (unsigned char c : path)
    if (c < 0x20 || c == '[' || c == ']' || c == 0x7F) return false;
  return true;
}

// The model-family keys, whose missing `Miejsce` reads as the program folder.
constexpr const char* kFamilyKeys[] = {"software\\qd6\\setup\\beam", "software\\qd6\\setup\\plane",
                                       "software\\qd6\\setup\\plate", "software\\qd6\\setup\\shell"};

bool IsFamilyKey(RootKey root, const std::string& folded) {
  if (root != RootKey::LocalMachine) return false;
  for (const char* k : kFamilyKeys)
    if (folded == k) return true;
  return false;
}

// True when `folded` is a family key or a key above one.
bool IsImplicitKey(RootKey root, const std::string& folded) {
  if (root != RootKey::LocalMachine) return false;
  for (const char* k : kFamilyKeys) {
    std::string_view kv(k);
    if (folded.empty() || kv == folded || (kv.size() > folded.size() && kv.substr(0, folded.size()) == folded &&
                                           kv[folded.size()] == '\\'))
      return true;
  }
  return false;
}

std::string Escape(std::string_view s) {
  std::string out = "\"";
  for (char c : s) {
    switch (c) {
      case '\\': out += "\\\\"; break;
      case '"': out += "\\\""; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      default: out += c;
    }
  }
  return out + "\"";
}

// Reads a quoted text at s[i]; i moves past the closing quote.
std::optional<std::string> Unescape(std::string_view s, std::size_t& i) {
  if (i >= s.size() || s[i] != '"') return std::nullopt;
  std::string out;
  for (++i; i < s.size(); ++i) {
    char c = s[i];
    if (c == '"') {
      ++i;
      return out;
    }
    if (c == '\\') {
      if (++i >= s.size()) return std::nullopt;
      switch (s[i]) {
        case '\\': out += '\\'; break;
        case '"': out += '"'; break;
        case 'n': out += '\n'; break;
        case 'r': out += '\r'; break;
        case 't': out += '\t'; break;
        default: return std::nullopt;
      }
    } else {
      out += c;
    }
  }
  return std::nullopt;
}

std::string_view Trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
  return s;
}

std::optional<Entry> ParseValue(std::string_view line) {
  std::size_t i = 0;
  auto name = Unescape(line, i);
  if (!name) return std::nullopt;
  while (i < line.size() && line[i] == ' ') ++i;
  if (i >= line.size() || line[i] != '=') return std::nullopt;
  ++i;
  while (i < line.size() && line[i] == ' ') ++i;
  Entry e;
  e.name = *name;
  if (i < line.size() && line[i] == '"') {
    auto text = Unescape(line, i);
    if (!text || !Trim(line.substr(i)).empty()) return std::nullopt;
    e.type = RegistryDataType::String;
    e.text = *text;
    return e;
  }
  std::string_view rest = Trim(line.substr(i));
  if (rest.substr(0, 4) != "int:") return std::nullopt;
  std::string digits(rest.substr(4));
  if (digits.empty()) return std::nullopt;
  char* end = nullptr;
  long long v = std::strtoll(digits.c_str(), &end, 10);
  if (*end != '\0' || v < INT32_MIN || v > INT32_MAX) return std::nullopt;
  e.type = RegistryDataType::Integer;
  e.number = static_cast<std::int32_t>(v);
  return e;
}

// The index key of a section: its root and its folded path.
std::string IndexKey(RootKey root, std::string_view path) {
  std::string k;
  k.reserve(path.size() + 1);
  k.push_back(root == RootKey::CurrentUser ? 'U' : 'M');
  for (char c : path) k.push_back(c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c);
  return k;
}

// Enters the section at `pos` into the index under its key k, and the keys
// above it that have no section of their own.
void IndexSection(Store& st, std::size_t pos, std::string k) {
  std::string up = k;
  st.index.emplace(std::move(k), pos);
  st.above.erase(up);
  for (;;) {
    const auto slash = up.find_last_of('\\');
    if (slash == std::string::npos) break;
    up.resize(slash);
    if (st.index.count(up) || !st.above.insert(up).second) break;
  }
}

void Reindex(Store& st) {
  st.index.clear();
  st.above.clear();
  for (std::size_t i = 0; i < st.sections.size(); ++i)
    if (!st.sections[i].rawHeader) IndexSection(st, i, IndexKey(st.sections[i].root, st.sections[i].path));
}

Section& AddSection(Store& st, Section s) {
  st.sections.push_back(std::move(s));
  const Section& n = st.sections.back();
  if (!n.rawHeader) IndexSection(st, st.sections.size() - 1, IndexKey(n.root, n.path));
  return st.sections.back();
}

Section* FindSection(Store& st, RootKey root, const std::string& path) {
  const auto it = st.index.find(IndexKey(root, path));
  return it == st.index.end() ? nullptr : &st.sections[it->second];
}

Store Parse(const std::string& content) {
  Store st;
  // Room for every section at once: the index is not rebuilt as it grows.
  const std::size_t naglowki = static_cast<std::size_t>(std::count(content.begin(), content.end(), '['));
  st.sections.reserve(naglowki);
  st.index.reserve(naglowki);
  Section* cur = nullptr;
  std::size_t pos = 0;
  while (pos <= content.size()) {
    std::size_t nl = content.find('\n', pos);
    std::string_view line(content.data() + pos, (nl == std::string::npos ? content.size() : nl) - pos);
    pos = nl == std::string::npos ? content.size() + 1 : nl + 1;
    std::string_view t = Trim(line);
    if (t.empty()) continue;
    if (t.front() == '[' && t.back() == ']') {
      std::string_view inner = t.substr(1, t.size() - 2);
      std::string_view first = inner.substr(0, inner.find('\\'));
      std::optional<RootKey> root;
      if (SameName(first, "HKEY_LOCAL_MACHINE")) root = RootKey::LocalMachine;
      else if (SameName(first, "HKEY_CURRENT_USER")) root = RootKey::CurrentUser;
      if (!root) {
        Section s;
        s.rawHeader = true;
        s.header = std::string(t);
        cur = &AddSection(st, std::move(s));
        continue;
      }
      std::string path = Normalize(inner.substr(first.size()));
      std::string key = IndexKey(*root, path);
      if (auto it = st.index.find(key); it != st.index.end()) {
        cur = &st.sections[it->second];  // a repeated section joins the first
      } else {
        Section s;
        s.root = *root;
        s.path = std::move(path);
        st.sections.push_back(std::move(s));
        IndexSection(st, st.sections.size() - 1, std::move(key));
        cur = &st.sections.back();
      }
      continue;
    }
    if (!cur) {
      st.preamble.emplace_back(t);
      continue;
    }
    Entry e;
    if (t.front() != '#' && t.front() != ';') {
      if (auto v = ParseValue(t)) e = std::move(*v);
      else e.raw = true;
    } else {
      e.raw = true;
    }
    if (e.raw) e.rawText = std::string(t);
    cur->entries.push_back(std::move(e));
  }
  return st;
}

std::string Serialize(const Store& st) {
  std::string out;
  auto line = [&out](std::string_view a, std::string_view b = {}, std::string_view c = {}) {
    out.append(a).append(b).append(c).push_back('\n');
  };
  if (st.preamble.empty()) line(kNewFileHeader);
  for (const auto& l : st.preamble) line(l);
  for (const auto& s : st.sections) {
    out.push_back('\n');
    if (s.rawHeader) {
      line(s.header);
    } else {
      out.append("[").append(RootName(s.root));
      if (!s.path.empty()) out.append("\\").append(s.path);
      line("]");
    }
    for (const auto& e : s.entries) {
      if (e.raw) line(e.rawText);
      else if (e.type == RegistryDataType::String) line(Escape(e.name), "=", Escape(e.text));
      else line(Escape(e.name), "=int:", std::to_string(e.number));
    }
  }
  return out;
}

std::string LockPath(const std::string& store) { return store + ".lock"; }

// Reads the store; a missing file is an empty store. False when the file
// exists but cannot be read.
bool Load(const std::string& path, Store& st) {
  std::string content;
  if (!ReadWholeFile(path, content)) {
    st = Store{};
    return ::access(path.c_str(), F_OK) != 0;
  }
  st = Parse(content);
  return true;
}

bool LoadLocked(const std::string& path, Store& st) {
  std::string folder = path.substr(0, path.find_last_of('/') == std::string::npos ? 0 : path.find_last_of('/'));
  if (!folder.empty() && !FolderExists(folder)) {
    st = Store{};
    return true;  // no folder, no store: every key is missing
  }
  FileLock lock(LockPath(path), FileLock::Mode::Shared);
  return Load(path, st);
}

// Reads, changes and writes the store under the exclusive lock. `change`
// returns false when it has nothing to write.
template <class F>
bool Modify(const std::string& path, F&& change) {
  auto slash = path.find_last_of('/');
  if (slash != std::string::npos && slash > 0 && !ForceFolders(path.substr(0, slash))) return false;
  FileLock lock(LockPath(path), FileLock::Mode::Exclusive);
  if (!lock.Locked()) return false;
  Store st;
  if (!Load(path, st)) return false;
  if (!change(st)) return true;
  return WriteFileAtomically(path, Serialize(st));
}

bool KeyExistsIn(Store& st, RootKey root, const std::string& path) {
  std::string f = Fold(path);
  if (f.empty() || IsImplicitKey(root, f)) return true;
  const std::string k = IndexKey(root, path);
  return st.index.count(k) != 0 || st.above.count(k) != 0;
}

const Entry* FindEntry(const Section* s, const std::string& name) {
  if (!s) return nullptr;
  for (const auto& e : s->entries)
    if (!e.raw && SameName(e.name, name)) return &e;
  return nullptr;
}

// The value as read, with the program folder standing in for a missing
// `Miejsce` of a model-family key.
std::optional<Entry> Lookup(Store& st, RootKey root, const std::string& path, const std::string& name) {
  if (const Entry* e = FindEntry(FindSection(st, root, path), name)) return *e;
  if (IsFamilyKey(root, Fold(path)) && SameName(name, "Miejsce")) {
    Entry e;
    e.name = "Miejsce";
    e.type = RegistryDataType::String;
    e.text = ProgramFolder();
    return e;
  }
  return std::nullopt;
}

std::string ResolvedStorePath(std::string p) { return p.empty() ? DefaultRegistryPath() : p; }

}  // namespace

// One reading of the store: what it held, and whether it could be read.
struct StoreSnapshot {
  Store store;
  bool ok = false;
};

std::shared_ptr<StoreSnapshot> Registry::Read() {
  if (holdSnapshot_ && snapshot_) return snapshot_;
  auto s = std::make_shared<StoreSnapshot>();
  s->ok = LoadLocked(path_, s->store);
  if (holdSnapshot_) snapshot_ = s;
  return s;
}

void Registry::BeginSnapshot() {
  holdSnapshot_ = true;
  snapshot_.reset();
}

void Registry::EndSnapshot() {
  holdSnapshot_ = false;
  snapshot_.reset();
}

std::string DefaultRegistryPath() {
  if (const char* r = std::getenv("QD6_REGISTRY"); r && *r) return r;
  if (const char* x = std::getenv("XDG_CONFIG_HOME"); x && *x) return std::string(x) + "/qd6/registry.ini";
  const char* h = std::getenv("HOME");
  return std::string(h && *h ? h : ".") + "/.config/qd6/registry.ini";
}

Registry::Registry(std::string storePath) : path_(ResolvedStorePath(std::move(storePath))) {}

void Registry::SetRootKey(RootKey root) {
  CloseKey();
  root_ = root;
}

std::string Registry::Resolve(const std::string& key) const {
  bool absolute = !key.empty() && key.front() == '\\';
  if (open_ && !absolute && !current_.empty()) return Normalize(current_ + "\\" + key);
  return Normalize(key);
}

void Registry::RequireWritable(const char* what) const {
  if (!open_) throw RegistryError(std::string("Brak otwartego klucza: ") + what);
  if (readOnly_) throw RegistryError(std::string("Klucz tylko do odczytu: ") + what);
}

bool Registry::KeyExists(const std::string& key) {
  const auto snap = Read();
  Store& st = snap->store;
  if (!snap->ok) return false;
  return KeyExistsIn(st, root_, Resolve(key));
}

bool Registry::OpenKey(const std::string& key, bool canCreate) {
  std::string p = Resolve(key);
  const auto snap = Read();
  Store& st = snap->store;
  if (!snap->ok) return false;
  bool exists = KeyExistsIn(st, root_, p);
  if (!exists) {
    if (!canCreate || !ValidKeyPath(p)) return false;
    snapshot_.reset();
    RootKey root = root_;
    bool ok = Modify(path_, [&](Store& s) {
      if (KeyExistsIn(s, root, p)) return false;
      Section sec;
      sec.root = root;
      sec.path = p;
      AddSection(s, std::move(sec));
      return true;
    });
    if (!ok) return false;
  }
  current_ = p;
  open_ = true;
  readOnly_ = false;
  return true;
}

bool Registry::OpenKeyReadOnly(const std::string& key) {
  std::string p = Resolve(key);
  const auto snap = Read();
  Store& st = snap->store;
  if (!snap->ok || !KeyExistsIn(st, root_, p)) return false;
  current_ = p;
  open_ = true;
  readOnly_ = true;
  return true;
}

void Registry::CloseKey() {
  current_.clear();
  open_ = false;
  readOnly_ = false;
}

bool Registry::ValueExists(const std::string& name) { return GetDataType(name) != RegistryDataType::None; }

RegistryDataType Registry::GetDataType(const std::string& name) {
  if (!open_) return RegistryDataType::None;
  const auto snap = Read();
  Store& st = snap->store;
  if (!snap->ok) return RegistryDataType::None;
  auto e = Lookup(st, root_, current_, name);
  return e ? e->type : RegistryDataType::None;
}

std::string Registry::ReadString(const std::string& name) {
  if (!open_) throw RegistryError("Brak otwartego klucza: " + name);
  const auto snap = Read();
  Store& st = snap->store;
  if (!snap->ok) throw RegistryError("Nie można odczytać ustawień: " + path_);
  auto e = Lookup(st, root_, current_, name);
  if (!e) return {};
  if (e->type != RegistryDataType::String) throw RegistryError("Wartość innego typu: " + name);
  return e->text;
}

std::int32_t Registry::ReadInteger(const std::string& name) {
  if (!open_) throw RegistryError("Brak otwartego klucza: " + name);
  const auto snap = Read();
  Store& st = snap->store;
  if (!snap->ok) throw RegistryError("Nie można odczytać ustawień: " + path_);
  auto e = Lookup(st, root_, current_, name);
  if (!e) throw RegistryError("Brak wartości: " + name);
  if (e->type != RegistryDataType::Integer) throw RegistryError("Wartość innego typu: " + name);
  return e->number;
}

bool Registry::ReadBool(const std::string& name) { return ReadInteger(name) != 0; }

namespace {

bool PutValue(const std::string& store, RootKey root, const std::string& path, Entry value) {
  return Modify(store, [&](Store& s) {
    Section* sec = FindSection(s, root, path);
    if (!sec) {
      Section n;
      n.root = root;
      n.path = path;
      sec = &AddSection(s, std::move(n));
    }
    for (auto& e : sec->entries) {
      if (!e.raw && SameName(e.name, value.name)) {
        value.name = e.name;  // the name keeps the case it was created with
        e = std::move(value);
        return true;
      }
    }
    sec->entries.push_back(std::move(value));
    return true;
  });
}

}  // namespace

void Registry::WriteString(const std::string& name, const std::string& value) {
  RequireWritable(name.c_str());
  snapshot_.reset();
  Entry e;
  e.name = name;
  e.type = RegistryDataType::String;
  e.text = value;
  if (!PutValue(path_, root_, current_, std::move(e))) throw RegistryError("Nie można zapisać ustawień: " + path_);
}

void Registry::WriteInteger(const std::string& name, std::int32_t value) {
  RequireWritable(name.c_str());
  snapshot_.reset();
  Entry e;
  e.name = name;
  e.type = RegistryDataType::Integer;
  e.number = value;
  if (!PutValue(path_, root_, current_, std::move(e))) throw RegistryError("Nie można zapisać ustawień: " + path_);
}

void Registry::WriteBool(const std::string& name, bool value) { WriteInteger(name, value ? 1 : 0); }

bool Registry::DeleteValue(const std::string& name) {
  if (!open_ || readOnly_) return false;
  snapshot_.reset();
  bool found = false;
  bool ok = Modify(path_, [&](Store& s) {
    Section* sec = FindSection(s, root_, current_);
    if (!sec) return false;
    for (auto it = sec->entries.begin(); it != sec->entries.end(); ++it) {
      if (!it->raw && SameName(it->name, name)) {
        sec->entries.erase(it);
        found = true;
        return true;
      }
    }
    return false;
  });
  return ok && found;
}

bool Registry::DeleteKey(const std::string& key) {
  if (readOnly_) return false;
  std::string p = Resolve(key);
  std::string f = Fold(p);
  if (f.empty()) return false;
  snapshot_.reset();
  bool found = false;
  bool ok = Modify(path_, [&](Store& s) {
    std::vector<Section> kept;
    for (auto& sec : s.sections) {
      std::string sf = Fold(sec.path);
      bool below = !sec.rawHeader && sec.root == root_ &&
                   (sf == f || (sf.size() > f.size() && sf.compare(0, f.size(), f) == 0 && sf[f.size()] == '\\'));
      if (below) found = true;
      else kept.push_back(std::move(sec));
    }
    s.sections = std::move(kept);
    Reindex(s);
    return found;
  });
  return ok && found;
}

std::vector<std::string> Registry::GetKeyNames() {
  std::vector<std::string> out;
  if (!open_) return out;
  const auto snap = Read();
  Store& st = snap->store;
  if (!snap->ok) return out;
  std::string f = Fold(current_);
  auto add = [&](const std::string& full) {
    std::string ff = Fold(full);
    std::size_t start;
    if (f.empty()) start = 0;
    else if (ff.size() > f.size() && ff.compare(0, f.size(), f) == 0 && ff[f.size()] == '\\') start = f.size() + 1;
    else return;
    std::string child = full.substr(start, full.find('\\', start) - start);
    for (const auto& o : out)
      if (SameName(o, child)) return;
    out.push_back(child);
  };
  for (const auto& s : st.sections)
    if (!s.rawHeader && s.root == root_) add(s.path);
  if (root_ == RootKey::LocalMachine) {
    for (const char* k : {"SOFTWARE\\QD6\\Setup\\BEAM", "SOFTWARE\\QD6\\Setup\\PLANE", "SOFTWARE\\QD6\\Setup\\PLATE",
                          "SOFTWARE\\QD6\\Setup\\SHELL"})
      add(k);
  }
  return out;
}

std::vector<std::string> Registry::GetValueNames() {
  std::vector<std::string> out;
  if (!open_) return out;
  const auto snap = Read();
  Store& st = snap->store;
  if (!snap->ok) return out;
  if (const Section* s = FindSection(st, root_, current_))
    for (const auto& e : s->entries)
      if (!e.raw) out.push_back(e.name);
  if (IsFamilyKey(root_, Fold(current_))) {
    bool has = false;
    for (const auto& n : out) has = has || SameName(n, "Miejsce");
    if (!has) out.push_back("Miejsce");
  }
  return out;
}

}  // namespace qd6::platform
