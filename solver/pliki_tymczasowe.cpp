#include "solver/pliki_tymczasowe.h"

#include "platform/pliki.h"
#include "solver/okno_obliczen.h"

namespace qd6::kalder {


std::string FolderTymczasowy(int dyskTymczasowy) {
  if (dyskTymczasowy >= 1 && dyskTymczasowy <= 26) {
    std::string f(1, static_cast<char>('A' + dyskTymczasowy - 1));
    return f + ":\\";
  }
  return {};
}

std::string SciezkaTymczasowa(int dyskTymczasowy, std::string_view nazwa) {
  return platform::ToNativePath(FolderTymczasowy(dyskTymczasowy) + std::string(nazwa));
}

void UsunPlikiTymczasowe(int dyskTymczasowy, const std::string& sciezkaZadania) {
  static const char* const kNazwy[] = {"A.$$$",      "Apo.$$$",    "Disp.$$$",   "MacBel.$$$", "MacBSW.$$$",
                                       "MacPly.$$$", "MacPSW.$$$", "MacPls.$$$", "MacPSE.$$$", "MacPod.$$$",
                                       "MacWin.$$$", "SilWez.$$$", "SilWe0.$$$", "Sis.$$$",    "Przem0.$$$",
                                       "Hmax.$$$",   "Korekta.$$$"};
  for (const char* n : kNazwy) {
    std::string s = SciezkaTymczasowa(dyskTymczasowy, n);
    if (platform::FileExists(s)) platform::RemoveFile(s);
  }
  if (!sciezkaZadania.empty()) {
    for (const char* roz : {".TEB", ".TEP"}) {
      std::string s = platform::ToNativePath(sciezkaZadania + roz);
      if (platform::FileExists(s)) platform::RemoveFile(s);
    }
  }
}

std::string TekstPotrzeby(std::int64_t potrzeba) {
  std::int64_t w = potrzeba / 1024 / 1024;
  const char* jednostka = "MB";
  if (w > 1024) {
    w /= 1024;
    jednostka = "GB";
  }
  return "Potrzeba: " + std::to_string(w) + jednostka;
}

bool SprawdzMiejsceNaDysku(std::int64_t potrzeba, bool etapElementow, const LicznikiElementow& l, int dysk,
                           const std::string& sciezkaZadania, OknoObliczen& okno, std::int64_t wolne) {
  if (wolne < 0) {
    std::string f = FolderTymczasowy(dysk);
    wolne = platform::DiskFree(f.empty() ? std::string(".") : f);
  }
  if (wolne >= potrzeba) return true;
  if (!etapElementow) potrzeba += 3032 * l.prety + 4744 * l.plaskie + 144 * l.podpory + l.rekordyEGR;
  okno.Komunikat("BŁĄD", "Za mały dysk", TekstPotrzeby(potrzeba), "OK", "");
  UsunPlikiTymczasowe(dysk, sciezkaZadania);
  return false;
}

}  // namespace qd6::kalder
