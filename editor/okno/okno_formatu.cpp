// The editor's number-format dialog.
#include "editor/okno/okno_formatu.h"

#include <utility>

#include "common/liczby.h"
#include "common/liczby_naglowek.h"
#include "editor/edytor.h"
#include "editor/zestaw_okien/enter_dialogu.h"
#include "editor/okno/lista_kolumn.h"
#include "editor/okno/okno_dane.h"
#include "editor/porady.h"
#include "editor/zestaw_okien/miejsce_dialogu.h"

namespace qd6::edytor {

TFormFormat::TFormFormat(Edytor& e, bool sumy, std::function<void(char32_t&)> skroty)
    : TFormFormatLiczb(
          e.Naglowek(),
          [&e, sumy]() -> std::int8_t& { return sumy ? e.Naglowek().MiejscaListy : e.Naglowek().MiejscaSzkicu; },
          e.Liczby.KropkaDziesietna, [&e](std::string_view t) { return TekstNaLiczbe(e.Liczby, t); },
          [&e] {
            UstawZNaglowka(e.Liczby, e.Naglowek());
            ZapiszNaglowekZadania(e);
          }) {
  PodlaczPorade(e, SpeedButtonHelp, ButtonOK, "Format");
  // Backspace on "OK" is the "?"; any other key is the main window's.
  KlawiszeOK(e, *this, ButtonOK, SpeedButtonHelp, skroty, "Format", [this] { FormActivate(); });
  FormActivate();
}

bool FormatListy(Edytor& e, ui::TPoint& miejsce, std::function<void(char32_t&)> skroty) {
  TFormFormat f(e, true, std::move(skroty));
  return PokazWMiejscu(f, miejsce) == ui::mrOk;
}

void UstawFormatListy(TFormListaKolumn& d, TFormDane& okno, Edytor& e,
                      std::function<std::vector<std::vector<std::string>>()> zbuduj) {
  d.UstawFormat(
      [&okno, &e] {
        ui::TPoint miejsce = okno.PozycjaOkna;
        return FormatListy(e, miejsce, [&okno](ui::KeyChar& k) { okno.ButtonZamknijKeyPress(k); });
      },
      std::move(zbuduj));
}

void PokazListeZFormatem(TFormDane& okno, Edytor& e, const std::string& nazwa, const std::string& tytul,
                         const std::vector<std::string>& naglowki,
                         const std::function<std::vector<std::vector<std::string>>()>& zbuduj,
                         const std::vector<bool>& linie) {
  TFormListaKolumn d(nazwa, tytul, naglowki, zbuduj(), linie);
  d.UstawZadanie(e);
  UstawFormatListy(d, okno, e, zbuduj);
  PokazListeKolumn(d, okno.PozycjaOkna);
}

void PokazListeZNumerem(TFormDane& okno, Edytor& e, const std::string& nazwa, const std::string& tytul,
                        const std::vector<std::string>& naglowki,
                        const std::function<std::vector<std::vector<std::string>>()>& zbuduj, bool format,
                        const std::vector<bool>& linie) {
  auto wiersze = [&zbuduj, &linie](bool wlasna) {
    std::vector<std::vector<std::string>> w = zbuduj();
    if (!wlasna) {
      std::size_t k = 0;
      for (std::size_t i = 0; i < w.size(); ++i)
        if (!w[i].empty() && !(i < linie.size() && linie[i])) w[i][0] = std::to_string(++k);
    }
    return w;
  };
  TFormListaKolumn d(nazwa, tytul, naglowki, wiersze(e.Naglowek().ListaNumer != 0), linie);
  d.UstawZadanie(e);
  d.UstawNumeracje(e.Naglowek().ListaNumer != 0, [&okno, &wiersze](bool wlasna) {
    okno.Przerysuj();
    return wiersze(wlasna);
  });
  if (format) UstawFormatListy(d, okno, e, [&e, &wiersze] { return wiersze(e.Naglowek().ListaNumer != 0); });
  PokazListeKolumn(d, okno.PozycjaOkna);
}

}  // namespace qd6::edytor
