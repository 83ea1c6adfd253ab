#include "common/kroki_cofania.h"

#include <filesystem>
#include <set>
#include <system_error>

namespace qd6 {

void UsunPlikiKrokowCofania(const std::string& folder) {
  // The prefixes of the step files: the geometry, the bars' and plane
  // elements' flags, the supports and their types, the subgrade, the hinge
  // types and the non-linear features of supports.
  static const std::set<std::string> przedrostki = {"$W$",  "$K$",  "$B$",  "$P$",  "$JW$", "$JB$",
                                                    "$JP$", "$S$",  "$ST$", "$GT$", "$GE$", "$NP$",
                                                    "$NZ$", "$GY$", "$KN$", "$PP$", "$PO$"};
  namespace fs = std::filesystem;
  std::error_code ec;
  const fs::path f = folder.empty() ? fs::current_path(ec) : fs::path(folder);
  for (const auto& w : fs::directory_iterator(f, ec)) {
    const std::string n = w.path().filename().string();
    const auto kropka = n.find('.');
    // A file that cannot be removed stays for the next cleaning.
    if (kropka != std::string::npos && przedrostki.count(n.substr(0, kropka))) fs::remove(w.path(), ec);
  }
}

}  // namespace qd6
