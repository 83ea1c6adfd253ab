#include "editor/opisy_jezyka.h"

#include <vector>

#include "komunikaty/komunikat.h"
#include "common/plik_tekstowy.h"
#include "editor/edytor.h"
#include "editor/komunikaty.h"
#include "platform/instalacja.h"
#include "platform/pliki.h"

namespace qd6::edytor {

namespace {

constexpr const char* kPlikiOpisow[4] = {"OPISY.POL", "OPISY.ANG", "OPISY.NIE", "OPISY.INN"};

std::string FolderOpisow(const Edytor& e) {
  return platform::DataFolderOf(e.Obliczenia.FolderProgramu);
}

}  // namespace

std::string PlikOpisow(const Edytor& e, int jezyk) {
  return FolderOpisow(e) + "/" + kPlikiOpisow[jezyk >= 0 && jezyk <= 3 ? jezyk : 0];
}

std::string CzytajOpisOpcji(const Edytor& e, const std::string& fraza, const std::string& przyrostek) {
  const std::string polski = PlikOpisow(e, 0);
  std::vector<std::string> linie;
  std::size_t n = 0;
  if (CzytajPlikTekstowy(polski, linie)) {
    for (std::size_t i = 0; i < linie.size() && n == 0; ++i)
      if (linie[i] == fraza) n = i + 1;
  }
  // A phrase printed for the first time joins the file (created when
  // missing), so that a translator finds every phrase the editor prints.
  if (n == 0) (void)DopiszPlikTekstowy(polski, {fraza});  // a read-only program folder only keeps it Polish
  const StanRysunku& r = e.Rysunek;
  const std::int32_t jezyk = e.Naglowek().JezykOpisow;
  if (jezyk < 1 || jezyk > 3 || !r.TlumaczWydruk) return fraza + przyrostek;
  std::vector<std::string> tlumaczenia;
  if (n > 0 && CzytajPlikTekstowy(PlikOpisow(e, jezyk), tlumaczenia) && n <= tlumaczenia.size() &&
      !tlumaczenia[n - 1].empty())
    return tlumaczenia[n - 1] + przyrostek;
  r.BrakTlumaczenia = true;
  return fraza + przyrostek;
}

std::string OpisNaRysunku(const Edytor& e, const std::string& fraza, const std::string& przyrostek) {
  return e.Rysunek.CelRysunku == 0 ? fraza + przyrostek : CzytajOpisOpcji(e, fraza, przyrostek);
}

bool CzytajOpisyJezyka(Edytor& e, int jezyk) {
  if (jezyk < 0 || jezyk > 3) return false;
  const std::string plik = PlikOpisow(e, jezyk);
  if (!platform::FileExists(plik)) {
    KomunikatEdytora(e, KomunikatUwaga, "Nie ma pliku:", plik, "OK", "");
    return false;
  }
  TNaglowekZadania& h = e.Naglowek();
  h.JezykOpisow = jezyk;
  if (jezyk > 0) {
    std::vector<std::string> linie;
    bool tekst = false;
    if (CzytajPlikTekstowy(plik, linie))
      for (const std::string& l : linie) tekst = tekst || !l.empty();
    if (!tekst) KomunikatEdytora(e, KomunikatUwaga, "Plik " + plik, "jest pusty", "OK", "");
  }
  ZapiszNaglowekZadania(e);
  return true;
}

void OstrzezOBrakuTlumaczenia(Edytor& e) {
  if (e.Rysunek.BrakTlumaczenia) KomunikatEdytora(e, KomunikatUwaga, "Brak opisu niektórych haseł", "w obcym języku", "OK", "");
  e.Rysunek.BrakTlumaczenia = false;
}

TlumaczenieWydruku::TlumaczenieWydruku(Edytor& e) : e_(e), poprzednie(e.Rysunek.TlumaczWydruk) {
  e.Rysunek.TlumaczWydruk = true;
  e.Rysunek.BrakTlumaczenia = false;
}
TlumaczenieWydruku::~TlumaczenieWydruku() { e_.Rysunek.TlumaczWydruk = poprzednie; }

}  // namespace qd6::edytor
