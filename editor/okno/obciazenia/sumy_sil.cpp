#include "editor/okno/obciazenia/sumy_sil.h"

#include <utility>

#include "common/liczby.h"
#include "common/naglowek_zadania.h"
#include "common/rekordy_obciazen.h"
#include "editor/edytor.h"
#include "editor/komunikaty.h"
#include "editor/obciazenia/obciazenia.h"
#include "editor/okno/lista_kolumn.h"
#include "editor/okno/obciazenia/okno_calej_sumy.h"
#include "editor/okno/okno_dane.h"
#include "editor/okno/okno_formatu.h"
#include "editor/schematy.h"
#include "ui/przyciski.h"

namespace qd6::edytor {

std::vector<int> SkladoweSumSil(int typModelu) {
  switch (typModelu) {
    case TypModeluZadania::KrataPlaska: return {0, 2};
    case TypModeluZadania::Krata3D: return {0, 1, 2};
    case TypModeluZadania::BelkaProsta: return {0, 1, 5};
    case TypModeluZadania::RamaPlaska: return {0, 2, 4};
    case TypModeluZadania::Ruszt:
    case TypModeluZadania::Plyta: return {2, 3, 4};
    case TypModeluZadania::OsiowaSymetria:
    case TypModeluZadania::Tarcza: return {0, 1};
    default: return {0, 1, 2, 3, 4, 5};
  }
}

bool SilySkupioneZMomentami(Edytor& e) {
  std::vector<TSilaSkupiona> sku;
  if (!e.Pliki().SKU.Istnieje() || !OdczytUdany(e, e.Pliki().SKU, e.Pliki().SKU.CzytajWszystkie(sku))) return false;
  for (const TSilaSkupiona& r : sku)
    if (r.Wezel > 0 && (r.M[0] != 0 || r.M[1] != 0 || r.M[2] != 0)) return true;
  return false;
}

std::vector<obciazenia::SumyObciazen> SumyKazdegoSchematu(Edytor& e, bool momenty,
                                                          std::vector<TSchematObciazen>& rekordy) {
  rekordy.clear();
  if (!OdczytUdany(e, e.Pliki().WAR, e.Pliki().WAR.CzytajWszystkie(rekordy))) return {};
  const std::int32_t n = std::min<std::int32_t>(e.Naglowek().LiczbaSchematow, static_cast<std::int32_t>(rekordy.size()));
  rekordy.resize(static_cast<std::size_t>(std::max<std::int32_t>(n, 0)));
  // The open case and its loads, given back after.
  const std::int32_t otwarty = e.AktualnySchemat;
  TSchematObciazen rekord = e.BiezacySchemat;
  TObciazeniaSchematu obciazenia = e.Obciazenia;
  const bool zmieniony = e.SchematZmieniony;
  std::vector<obciazenia::SumyObciazen> sumy;
  for (std::int32_t k = 1; k <= n; ++k) {
    if (k == otwarty) {
      e.BiezacySchemat = rekord;
      e.Obciazenia = obciazenia;
    } else {
      e.AktualnySchemat = k;
      e.BiezacySchemat = rekordy[static_cast<std::size_t>(k - 1)];
      CzytajObciazeniaSchematu(e);
    }
    sumy.push_back(obciazenia::LiczSumyObciazen(e, momenty));
    // The open case is named and numbered as the window holds it.
    rekordy[static_cast<std::size_t>(k - 1)] = e.BiezacySchemat;
    e.AktualnySchemat = otwarty;
  }
  e.AktualnySchemat = otwarty;
  e.BiezacySchemat = std::move(rekord);
  e.Obciazenia = std::move(obciazenia);
  e.SchematZmieniony = zmieniony;
  return sumy;
}

std::vector<std::vector<std::string>> WierszeSumSil(Edytor& e, const std::vector<int>& skladowe, bool momenty) {
  std::vector<TSchematObciazen> war;
  const std::vector<obciazenia::SumyObciazen> sumy = SumyKazdegoSchematu(e, momenty, war);
  std::vector<std::vector<std::string>> wiersze;
  for (std::size_t k = 0; k < sumy.size(); ++k) {
    const obciazenia::SumyObciazen& s = sumy[k];
    std::string numer = std::to_string(k + 1);
    if (war[k].SchematZrodlowy > 0) numer += "." + std::to_string(war[k].SchematZrodlowy);
    std::vector<std::string> w{numer};
    for (int c : skladowe) w.push_back(FormatujLiczbe(e.Liczby, e.Naglowek().MiejscaListy, c < 3 ? s.P[c] : s.M[c - 3]));
    w.push_back("  " + war[k].Nazwa.Tekst() + "  ");
    wiersze.push_back(std::move(w));
  }
  return wiersze;
}

SumySilOkna::SumySilOkna(TFormDane& okno, Edytor& e)
    : ListaSumSil(&okno.PopupMenuObc, "ListaSumSil", "Lista sum sił.."),
      CalkowitaSuma(&okno.PopupMenuObc, "CalkowitaSuma", "Sumy sił.."),
      okno_(okno),
      e_(e) {
  ListaSumSil.OnClick = [this](ui::Component*) { ListaSumSilClick(); };
  CalkowitaSuma.OnClick = [this](ui::Component*) { CalkowitaSumaClick(); };
  // With the load cases that "Pokaż obciążenia" offers, unless header
  // byte 367 is set.
  okno_.PopupMenuObc.OnPopup = [this, dalej = okno_.PopupMenuObc.OnPopup](ui::Component* c) {
    if (dalej) dalej(c);
    ListaSumSil.SetVisible(e_.Naglowek().LiczbaSchematow > 0 && e_.Naglowek().ZarysowanaPlyta == 0);
    // With the main menu button "M" down.
    CalkowitaSuma.SetVisible(okno_.SpeedButtonMenu.Down());
  };
}

void SumySilOkna::ListaSumSilClick() {
  if (e_.Naglowek().LiczbaSchematow < 1) return;
  const int typ = e_.Naglowek().TypModelu;
  const std::vector<int> skladowe = SkladoweSumSil(typ);
  std::vector<std::string> naglowki{""};
  for (int c : skladowe) naglowki.push_back(okno_.OsieModelu[static_cast<std::size_t>(c)] + (c < 3 ? " [kN] " : " [kNm] "));
  naglowki.push_back(" Opis");
  // "Momenty" in the types with moments, while no point force has a
  // moment of its own; each toggle builds the list again.
  const bool zMomentami = ((typ >= TypModeluZadania::RamaPlaska && typ <= TypModeluZadania::Rama3D) ||
                           typ == TypModeluZadania::Plyta || typ == TypModeluZadania::Powloka) &&
                          !SilySkupioneZMomentami(e_);
  // While the window is open its numbers are formatted for a listing.
  const TrybListyLiczb lista(e_.Liczby);
  // The rows, with the note of the moments under them as whole lines.
  auto zbuduj = [this, &skladowe, zMomentami] {
    auto wiersze = WierszeSumSil(e_, skladowe, zMomentami && MomentySilSkupionych);
    if (!wiersze.empty() && zMomentami && MomentySilSkupionych) {
      wiersze.push_back({"================"});
      wiersze.push_back({"Momenty sił skupionych względem XYZ"});
    }
    return wiersze;
  };
  for (;;) {
    auto wiersze = zbuduj();
    if (wiersze.empty()) return;
    std::vector<bool> linie(wiersze.size(), false);
    if (zMomentami && MomentySilSkupionych) linie[wiersze.size() - 2] = linie[wiersze.size() - 1] = true;
    TFormListaKolumn d("TFormListy", "Sumy sił dla obciążeń", naglowki, wiersze, linie);
    d.UstawZadanie(e_);
    // The sums' decimals (those of the lists) from the number-format dialog.
    UstawFormatListy(d, okno_, e_, zbuduj);
    ui::SpeedButton SpeedButtonMom(&d, "SpeedButtonMom");
    SpeedButtonMom.SetCaption("Momenty");
    SpeedButtonMom.SetGroupIndex(1);
    SpeedButtonMom.SetAllowAllUp(true);
    SpeedButtonMom.SetDown(MomentySilSkupionych);
    SpeedButtonMom.SetVisible(zMomentami);
    d.DodajPrzycisk(SpeedButtonMom);
    SpeedButtonMom.OnClick = [this, &d](ui::Component*) {
      MomentySilSkupionych = !MomentySilSkupionych;
      d.SetModalResult(ui::mrRetry);
    };
    const int wynik = okno_.PokazDialog(d);
    if (wynik != ui::mrRetry) return;
  }
}

void SumySilOkna::CalkowitaSumaClick() {
  okno_.KoniecTrybuEdycji(false, false);
  {
    std::vector<TSchematObciazen> war;
    std::vector<obciazenia::SumyObciazen> sumy = SumyKazdegoSchematu(e_, false, war);
    if (!war.empty()) {
      TFormCalaSuma d(e_, std::move(war), std::move(sumy), okno_.PaintBoxSzkic.Height(), [this] {
        ui::TPoint miejsce = okno_.PozycjaOkna;
        return FormatListy(e_, miejsce, [this](ui::KeyChar& k) { okno_.ButtonZamknijKeyPress(k); });
      });
      static_cast<void>(okno_.PokazDialog(d));  // the dialog only shows: its result changes nothing
    }
  }
  okno_.KoniecTrybuEdycji(true, true);
}

}  // namespace qd6::edytor
