#include "results/design/zelbet/strakon_biblioteka.h"

#include <dlfcn.h>
#include <unistd.h>

#include <climits>
#include <vector>

#include "platform/instalacja.h"
#include "platform/pliki.h"

namespace qd6::zelbet {
namespace {

struct TBiblioteka {
  void* uchwyt = nullptr;
  TFunkcjeStrakon funkcje;
};

TBiblioteka& Biblioteka() {
  static TBiblioteka b;
  return b;
}

template <class F>
bool Powiaz(void* uchwyt, const char* nazwa, F& cel) {
  void* p = ::dlsym(uchwyt, nazwa);
  cel = reinterpret_cast<F>(p);
  return p != nullptr;
}

}  // namespace

bool TFunkcjeStrakon::Kompletne() const {
  return RozmiescPrety && MomentBezwladnosciI && MomentBezwladnosciII && Ksi && XeffPrzySciskaniu &&
         MaksymalnyMimosrodPrzySciskaniu && SilaKrytyczna && WspolczynnikPelzania;
}

std::string FolderProgramu() {
  char bufor[PATH_MAX];
  ssize_t n = ::readlink("/proc/self/exe", bufor, sizeof(bufor) - 1);
  if (n <= 0) return ".";
  std::string sciezka(bufor, static_cast<std::size_t>(n));
  auto p = sciezka.rfind('/');
  if (p == std::string::npos) return ".";
  return p == 0 ? std::string("/") : sciezka.substr(0, p);
}

void ZwolnijStrakon() {
  TBiblioteka& b = Biblioteka();
  b.funkcje = TFunkcjeStrakon{};
  if (b.uchwyt) ::dlclose(b.uchwyt);
  b.uchwyt = nullptr;
}

bool ZaladujStrakon(std::string& komunikat, const std::string& folder) {
  ZwolnijStrakon();
  komunikat.clear();
  // Beside the program (a build), else in the library folder of the
  // installation; a folder named by the caller is the only one tried.
  std::vector<std::string> katalogi{folder.empty() ? FolderProgramu() : folder};
  if (folder.empty())
    for (const std::string& k : platform::LibraryFolders())
      if (k != katalogi.front()) katalogi.push_back(k);
  void* uchwyt = nullptr;
  for (const std::string& katalog : katalogi) {
    const std::string sciezka = katalog + "/" + PlikBibliotekiStrakon;
    if (platform::FileExists(sciezka)) uchwyt = ::dlopen(sciezka.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (uchwyt) break;
  }
  if (!uchwyt) {
    komunikat = std::string("Brak biblioteki ") + PlikBibliotekiStrakon;
    return false;
  }
  TFunkcjeStrakon f;
  struct TWymagana {
    const char* nazwa;
    bool ok;
  };
  const TWymagana wymagane[] = {
      {"RozmiescPrety", Powiaz(uchwyt, "RozmiescPrety", f.RozmiescPrety)},
      {"MomentBezwladnosciI", Powiaz(uchwyt, "MomentBezwladnosciI", f.MomentBezwladnosciI)},
      {"MomentBezwladnosciII", Powiaz(uchwyt, "MomentBezwladnosciII", f.MomentBezwladnosciII)},
      {"Ksi", Powiaz(uchwyt, "Ksi", f.Ksi)},
      {"XeffPrzySciskaniu", Powiaz(uchwyt, "XeffPrzySciskaniu", f.XeffPrzySciskaniu)},
      {"MaksymalnyMimosrodPrzySciskaniu",
       Powiaz(uchwyt, "MaksymalnyMimosrodPrzySciskaniu", f.MaksymalnyMimosrodPrzySciskaniu)},
      {"SilaKrytyczna", Powiaz(uchwyt, "SilaKrytyczna", f.SilaKrytyczna)},
      {"WspolczynnikPelzania", Powiaz(uchwyt, "WspolczynnikPelzania", f.WspolczynnikPelzania)},
  };
  for (const auto& w : wymagane) {
    if (!w.ok) {
      komunikat = std::string("Brak funkcji ") + w.nazwa + " w bibliotece " + PlikBibliotekiStrakon;
      ::dlclose(uchwyt);
      return false;
    }
  }
  // Called by nobody in the suite; bound when the library has them.
  Powiaz(uchwyt, "NosnoscMrd", f.NosnoscMrd);
  Powiaz(uchwyt, "ReakcjaQ", f.ReakcjaQ);
  Powiaz(uchwyt, "MomentQ", f.MomentQ);
  TBiblioteka& b = Biblioteka();
  b.uchwyt = uchwyt;
  b.funkcje = f;
  return true;
}

const TFunkcjeStrakon& Strakon() { return Biblioteka().funkcje; }

}  // namespace qd6::zelbet
