#include "editor/okno/obciazenia/masy/masy_okna.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string>

#include "common/liczby.h"
#include "komunikaty/okno_wartosci.h"
#include "editor/okno/edycja/edycja_okna.h"
#include "editor/edytor.h"
#include "editor/komunikaty.h"
#include "editor/okno/lista_kolumn.h"
#include "editor/okno/okno_formatu.h"
#include "editor/okno/obciazenia/masy/masa_pole.h"
#include "editor/okno/okno_dane.h"
#include "editor/okno/obciazenia/masy/okno_mas.h"
#include "editor/okno/opcje_wartosci.h"
#include "editor/porady.h"

namespace qd6::edytor {

MasyOkna::MasyOkna(TFormDane& okno, Edytor& e)
    : ZadajMasySkup(&okno.PopupMenuMasy, "ZadajMasySkup", "Zadaj masy skupione"),
      UsunMasySkup(&okno.PopupMenuMasy, "UsunMasySkup", "Usuń wszystkie"),
      UsunMasyWybrane(&okno.PopupMenuMasy, "UsunMasyWybrane", "Usuń wybrane"),
      EdycjaMasSkup(&okno.PopupMenuMasy, "EdycjaMasSkup", "Edycja mas.."),
      ZamianaMasSkup(&okno.PopupMenuMasy, "ZamianaMasSkup", "Zamiana mas.."),
      ListaMasSkup(&okno.PopupMenuMasy, "ListaMasSkup", "Lista mas skupionych"),
      MasaWlasna(&okno.PopupMenuMasy, "MasaWlasna", "Koryguj masę własną.."),
      okno_(okno),
      e_(e) {
  ZadajMasySkup.OnClick = [this](ui::Component*) { ZadajMasySkupione(); };
  UsunMasySkup.OnClick = [this](ui::Component*) { UsunMasySkupione(true); };
  UsunMasyWybrane.OnClick = [this](ui::Component*) { UsunMasySkupione(false); };
  EdycjaMasSkup.OnClick = [this](ui::Component*) { EdytujMasySkupione(); };
  ZamianaMasSkup.OnClick = [this](ui::Component*) { ZamienMasySkupione(); };
  ListaMasSkup.OnClick = [this](ui::Component*) { RozpocznijListeMas(); };
  MasaWlasna.OnClick = [this](ui::Component*) { ZadajMaseWlasna(); };
  for (ui::MenuItem* m : {&UsunMasySkup, &UsunMasyWybrane, &EdycjaMasSkup, &ZamianaMasSkup, &ListaMasSkup})
    m->SetVisible(false);
  // "Zakończ" of a mass pick writes what it gave, deleted or edited.
  okno_.SpeedButtonZakoncz.OnClick = [this, dalej = okno_.SpeedButtonZakoncz.OnClick](ui::Component* c) {
    if (tryb_ != TrybMas::Brak) {
      tryb_ = TrybMas::Brak;
      if (!MasySkupione.empty()) static_cast<void>(ZapiszMasySkupione());  // its message is shown
      MasySkupione.clear();
    }
    if (dalej) dalej(c);
  };
}

void MasyOkna::PrzygotujMenu(bool jestPlik, const std::vector<TMasa>& plik) {
  MasySkupione = plik;
  for (ui::MenuItem* m : {&EdycjaMasSkup, &UsunMasySkup, &UsunMasyWybrane, &ListaMasSkup}) m->SetVisible(jestPlik);
  ZamianaMasSkup.SetVisible(MasySkupione.size() > 1);
}

bool MasyOkna::ZapiszMasySkupione() {
  std::vector<TMasa> r;
  const float zero = e_.Naglowek().LiczbaMinimalna;
  for (const TMasa& m : MasySkupione)
    if (m.Wezel > 0 && m.Wezel <= e_.LiczbaWezlow() && !(m.Masa < zero)) r.push_back(m);
  return ZapisUdany(e_, e_.Pliki().MAS, e_.Pliki().MAS.ZapiszWszystkie(r));
}

void MasyOkna::KolorPrzycisku(bool sa) { okno_.SpeedButtonMasy.GetFont().Color = sa ? ui::clPurple : ui::clBlue; }

bool MasyOkna::PytajMase(double& masa) {
  OpcjeOknaWartosci o = OpcjeWartosci(e_, okno_);
  // The edit of one node's mass leaves its pick running when cancelled.
  if (tryb_ == TrybMas::Edycja) o.KoniecWyboru = nullptr;
  TFormOdchylka d(o, 12, "Masa skupiona", "", FormatujWartosc(e_.Liczby, 0, 4, 4, masa) + " kg");
  d.Label1.SetVisible(false);
  const bool ok = okno_.PokazDialog(d) == ui::mrOk;
  if (!ok) return false;
  const double v = TekstNaLiczbe(e_.Liczby, d.Wynik());
  masa = std::isfinite(v) ? v : 0;
  return true;
}

std::string MasyOkna::PromptMasy() const {
  return "Masa skupiona (" + FormatujLiczbe(e_.Liczby, 2, OstatniaMasa) + " kg) - Wybierz węzły";
}

void MasyOkna::OznaczWezly(bool tylkoZMasa) {
  auto& w = e_.Edycja.WezelDoWyboru;
  w.assign(static_cast<std::size_t>(std::max(e_.LiczbaWezlow(), 0)), 0);
  const auto pokazany = [this, &w](std::int32_t n) {
    return n >= 1 && static_cast<std::size_t>(n) <= w.size() &&
           static_cast<std::size_t>(n) <= e_.WidoczneWezly.size() && e_.WidoczneWezly[n - 1];
  };
  if (tylkoZMasa) {
    for (const TMasa& m : MasySkupione)
      if (m.Masa > 0 && pokazany(m.Wezel)) w[m.Wezel - 1] = 1;
  } else {
    for (std::int32_t n = 1; n <= static_cast<std::int32_t>(w.size()); ++n)
      if (pokazany(n)) w[n - 1] = 1;
  }
}

bool MasyOkna::ZadajMasySkupione() {
  Sufler(e_, "Zadaj masy");
  tryb_ = TrybMas::Zadawanie;
  okno_.KoniecTrybuEdycji(false, false);
  if (OstatniaMasa == 0) OstatniaMasa = 1.0;
  double masa = OstatniaMasa;
  if (!PytajMase(masa)) {
    tryb_ = TrybMas::Brak;
    okno_.KoniecTrybuEdycji(true, true);
    okno_.Przerysuj();
    return false;
  }
  OstatniaMasa = masa;
  if (masa <= 0) {
    tryb_ = TrybMas::Brak;
    okno_.KoniecTrybuEdycji(true, true);
    return false;
  }
  EdycjaOkna& ed = *okno_.EdycjaGeometrii;
  ed.RozpocznijWyborWezlow(PromptMasy(), [this] { PrzypiszMasyWezlom(); });
  // The pick's start ends any mode before it; this one is the masses'.
  tryb_ = TrybMas::Zadawanie;
  ed.UstawNowaWartosc("Nowa masa..", [this] { NowaWartoscMasy(); });
  OznaczWezly(false);
  okno_.Przerysuj();
  return true;
}

void MasyOkna::NowaWartoscMasy() {
  double masa = OstatniaMasa;
  if (!PytajMase(masa)) {
    okno_.KoniecTrybuEdycji(true, true);
    return;
  }
  OstatniaMasa = masa;
  okno_.EdycjaGeometrii->UstawPrompt(PromptMasy());
}

void MasyOkna::PrzypiszMasyWezlom() {
  if (e_.ZbiorWyboru.empty()) return;
  for (std::int32_t n : e_.ZbiorWyboru) {
    if (n < 1 || n > e_.LiczbaWezlow()) continue;
    auto it = std::find_if(MasySkupione.begin(), MasySkupione.end(), [n](const TMasa& m) { return m.Wezel == n; });
    if (it != MasySkupione.end())
      it->Masa = static_cast<float>(OstatniaMasa);
    else
      MasySkupione.push_back(TMasa{n, static_cast<float>(OstatniaMasa)});
  }
  if (!MasySkupione.empty()) KolorPrzycisku(true);
  static_cast<void>(ZapiszMasySkupione());  // its message is shown
  okno_.Przerysuj();
}

void MasyOkna::UsunMasySkupione(bool wszystkie) {
  if (wszystkie) {
    if (KomunikatEdytora(e_, "PYTANIE", "Usunąć wszystkie masy skupione?", "", "Nie", "Tak")) return;
    if (e_.Pliki().MAS.Istnieje()) static_cast<void>(ZapisUdany(e_, e_.Pliki().MAS, e_.Pliki().MAS.Usun()));  // its message is shown
    MasySkupione.clear();
    okno_.Przerysuj();
    KolorPrzycisku(false);
    return;
  }
  Sufler(e_, "Usuń masy");
  okno_.EdycjaGeometrii->RozpocznijWyborWezlow("Usuwanie mas skupionych", [this] { UsunMasyWezlow(); });
  tryb_ = TrybMas::Usuwanie;
  OznaczWezly(true);
  okno_.Przerysuj();
}

void MasyOkna::UsunMasyWezlow() {
  auto& oferta = e_.Edycja.WezelDoWyboru;
  for (std::int32_t n : e_.ZbiorWyboru) {
    for (TMasa& m : MasySkupione)
      if (m.Wezel == n) m.Wezel = 0;
    if (n >= 1 && static_cast<std::size_t>(n) <= oferta.size()) oferta[n - 1] = 0;
  }
  static_cast<void>(ZapiszMasySkupione());  // its message is shown
  okno_.Przerysuj();
}

void MasyOkna::EdytujMasySkupione() {
  Sufler(e_, "Edycja masy");
  okno_.EdycjaGeometrii->RozpocznijWyborWezlow("Edycja mas skupionych", [this] { EdytujMaseWezla(); });
  tryb_ = TrybMas::Edycja;
  OznaczWezly(true);
  okno_.Przerysuj();
}

void MasyOkna::EdytujMaseWezla() {
  if (e_.ZbiorWyboru.empty()) return;
  const std::int32_t n = e_.ZbiorWyboru.front();
  auto it = std::find_if(MasySkupione.begin(), MasySkupione.end(), [n](const TMasa& m) { return m.Wezel == n; });
  // A node without a mass gets none here.
  if (it == MasySkupione.end()) return;
  const std::size_t i = static_cast<std::size_t>(it - MasySkupione.begin());
  double masa = MasySkupione[i].Masa;
  if (!PytajMase(masa)) return;
  MasySkupione[i].Masa = static_cast<float>(masa);
  static_cast<void>(ZapiszMasySkupione());  // its message is shown
  okno_.Przerysuj();
}

void MasyOkna::ZamienMasySkupione() {
  okno_.KoniecTrybuEdycji(false, false);
  {
    TFormZamienMasy d(e_, MasySkupione, [this](ui::KeyChar& k) { okno_.ButtonZamknijKeyPress(k); },
                      [this] {
                        static_cast<void>(ZapiszMasySkupione());  // its message is shown
                        okno_.Przerysuj();
                      });
    okno_.PokazDialog(d);
  }
  // The end of the command writes the masses as they now stand.
  if (!MasySkupione.empty()) static_cast<void>(ZapiszMasySkupione());  // its message is shown
  MasySkupione.clear();
  okno_.KoniecTrybuEdycji(true, true);
  okno_.Przerysuj();
}

void MasyOkna::ZadajMaseWlasna() {
  TMasaIPole w;
  if (!LiczMaseIPole(e_, true, w)) return;
  MasaModelu = w.Masa + MasySkupioneWidoczne(e_);
  okno_.KoniecTrybuEdycji(false, false);
  {
    TFormMasaWlasna d(e_, MasaModelu, [this](ui::KeyChar& k) { okno_.ButtonZamknijKeyPress(k); },
                      [this] { KolorPrzycisku(false); });
    okno_.PokazDialog(d);
  }
  okno_.KoniecTrybuEdycji(true, true);
}

void MasyOkna::RozpocznijListeMas() {
  Sufler(e_, "Lista mas");
  okno_.EdycjaGeometrii->RozpocznijWyborWezlow("Lista mas skupionych - wybierz węzły", [this] {
    auto zbuduj = [this] {
      std::vector<std::vector<std::string>> wiersze;
      const TrybListyLiczb lista(e_.Liczby);
      for (std::int32_t n : e_.ZbiorWyboru) {
        // The node's last record holds its mass.
        auto it =
            std::find_if(MasySkupione.rbegin(), MasySkupione.rend(), [n](const TMasa& m) { return m.Wezel == n; });
        if (it != MasySkupione.rend())
          wiersze.push_back({std::to_string(n), FormatujLiczbe(e_.Liczby, e_.Naglowek().MiejscaListy, it->Masa)});
      }
      return wiersze;
    };
    const std::vector<std::vector<std::string>> wiersze = zbuduj();
    if (wiersze.empty()) return;
    okno_.Przerysuj();
    // "Numer", and the list's decimals (those of the sums, byte 405) from
    // the number-format dialog.
    PokazListeZNumerem(okno_, e_, "TFormListy", "Masy skupione", {"Nr", " [kg] "}, zbuduj, true);
    // "Zakończ" frees this handler: nothing of it is touched after.
    TFormDane& okno = okno_;
    okno.SpeedButtonZakoncz.Click();
    okno.Przerysuj();
  });
  OznaczWezly(true);
  okno_.Przerysuj();
}

}  // namespace qd6::edytor
