// The editing and read-out items of the point-force menu: "Usuń wszystkie",
// "Usuń wybrane", "Edycja siły..", "Odczyt sił" with "Pokaż odczyty", and
// "Opis sił" with its threshold ("Wszystkie", "Większe"); which of them the
// menu offers follows what the open case holds.
#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "common/liczby.h"
#include "komunikaty/okno_wartosci.h"
#include "editor/okno/opcje_wartosci.h"
#include "common/rekordy_plikow.h"
#include "common/zadanie_pliki.h"
#include "editor/cofanie.h"
#include "editor/okno/edycja/edycja_okna.h"
#include "editor/edytor.h"
#include "editor/komunikaty.h"
#include "editor/obciazenia/obciazenia.h"
#include "editor/okno/obciazenia/obciazenia_okna.h"
#include "editor/okno/lista_kolumn.h"
#include "editor/okno/lista_wyboru.h"
#include "editor/okno/okno_dane.h"
#include "editor/okno/okno_formatu.h"
#include "editor/okno/obciazenia/okno_sily.h"
#include "editor/porady.h"
#include "editor/okno/obciazenia/rysunek_obciazen.h"

namespace qd6::edytor {

namespace ob = obciazenia;

namespace {

bool MaSily(const Edytor& e) {
  return std::any_of(e.Obciazenia.SilySkupione.begin(), e.Obciazenia.SilySkupione.end(),
                     [](const TSilaSkupiona& r) { return r.Wezel > 0; });
}

}  // namespace

void ObciazeniaOkna::PodlaczSilySkupione() {
  UsunAllSilyS.OnClick = [this](ui::Component*) { UsunSilySkupione(e_); };
  UsunWybraneSilyS.OnClick = [this](ui::Component*) { UsunWybraneSilySkupioneOkna(e_); };
  EdycjaSily.OnClick = [this](ui::Component*) { EdytujSilySkupione(e_); };
  ListaSilS.OnClick = [this](ui::Component*) { PokazListeSilSkupionych(e_); };
  OdczytSilSku.OnClick = [this](ui::Component*) {
    e_.Rysunek.OdczytySilWidoczne = true;
    PokazOdczytySilSku.SetChecked(true);
    okno_.Przerysuj();
    OdczytajSilySkupione(e_);
  };
  PokazOdczytySilSku.OnClick = [this](ui::Component*) {
    e_.Rysunek.OdczytySilWidoczne = !e_.Rysunek.OdczytySilWidoczne;
    PokazOdczytySilSku.SetChecked(e_.Rysunek.OdczytySilWidoczne);
    okno_.Przerysuj();
  };
  OpisSilSkup.OnClick = [this](ui::Component*) {
    e_.Rysunek.OpisySilWidoczne = !e_.Rysunek.OpisySilWidoczne;
    OpisSilSkup.SetChecked(e_.Rysunek.OpisySilWidoczne);
    okno_.Przerysuj();
  };
  AllSilySkup.OnClick = [this](ui::Component*) {
    e_.Rysunek.OpisySilWidoczne = true;
    e_.Rysunek.ProgOpisuSil = 0;
    okno_.Przerysuj();
  };
  // A threshold already set is kept: "Większe" again shows the forces above
  // the last one.
  WiekszychSkup.OnClick = [this](ui::Component*) {
    if (e_.Rysunek.ProgOpisuSil == 0) e_.Rysunek.ProgOpisuSil = ob::ProgWiekszychSil(e_);
    e_.Rysunek.OpisySilWidoczne = true;
    okno_.Przerysuj();
  };
  GranicaSkup.OnClick = [this](ui::Component*) {
    const double prog = e_.Rysunek.ProgOpisuSil != 0 ? e_.Rysunek.ProgOpisuSil : ob::ProgWiekszychSil(e_);
    std::string t = FormatujWartosc(e_.Liczby, 0, 4, 4, prog) + " kN";
    if (!PokazOknoWartosci(OpcjeWartosci(e_, okno_), 21, " Graniczna", "siła węzłowa", t, okno_.PozycjaOkna)) return;
    // A text without digits reads as 0: every force described.
    e_.Rysunek.ProgOpisuSil = TekstNaLiczbe(e_.Liczby, t);
    e_.Rysunek.OpisySilWidoczne = true;
    okno_.Przerysuj();
  };
  okno_.ListaWyboru->Zarejestruj("Siły[kN]", [this](int, const std::string& wpis) { ZadajSileZListy(okno_, e_, wpis); });
  auto poprzedni = okno_.PopupMenuSilyS.OnPopup;
  okno_.PopupMenuSilyS.OnPopup = [this, poprzedni](ui::Component* c) {
    if (poprzedni) poprzedni(c);
    UstawMenuSilSkupionych(e_);
  };
}

void ObciazeniaOkna::UstawMenuSilSkupionych(Edytor& e) {
  const bool sa = MaSily(e);
  PokazOdczytySilSku.SetVisible(std::any_of(
      e.Opisy.OdczytyRysunku.begin(), e.Opisy.OdczytyRysunku.end(),
      [&e](const TOdczytRysunku& o) { return o.Rodzaj == kOdczytSily && o.Klucz == e.AktualnySchemat; }));
  PokazOdczytySilSku.SetChecked(e.Rysunek.OdczytySilWidoczne);
  OpisSilSkup.SetChecked(e.Rysunek.OpisySilWidoczne);
  if (e.Tryb == TrybSchematu::Pokaz) {
    // Loads only shown: nothing that defines, and the description as the
    // plain item while it is on or the case has fewer than 11 forces, else
    // as the submenu with the threshold of "Większe".
    for (ui::MenuItem* m : {&okno_.ZadajSilyS, &okno_.SkalujSilyS, &ZamienSilyS, &UsunAllSilyS, &UsunWybraneSilyS,
                            &EdycjaSily})
      m->SetVisible(false);
    std::size_t ile = 0;
    for (const TSilaSkupiona& r : e.Obciazenia.SilySkupione) ile += r.Wezel > 0;
    const bool podmenu = !e.Rysunek.OpisySilWidoczne && ile >= 11;
    OpisSilSkup.SetVisible(!podmenu);
    OpisSilSkup_1.SetVisible(podmenu);
    const double prog = e.Rysunek.ProgOpisuSil != 0 ? e.Rysunek.ProgOpisuSil : ob::ProgWiekszychSil(e);
    WiekszychSkup.SetCaption("Większych od: " + FormatujWartosc(e_.Liczby, 0, 4, 4, prog) + " kN");
    OdczytSilSku.SetVisible(sa);
    ListaSilS.SetVisible(sa);
    return;
  }
  okno_.ZadajSilyS.SetVisible(true);
  for (ui::MenuItem* m : {&UsunAllSilyS, &UsunWybraneSilyS, &EdycjaSily, &ZamienSilyS, &okno_.SkalujSilyS,
                          &OdczytSilSku, &ListaSilS, &OpisSilSkup})
    m->SetVisible(sa);
  OpisSilSkup_1.SetVisible(false);
  // The forces of every case offered in the choice list. Of a damaged file
  // its whole records are offered: the list only proposes values.
  std::vector<TSilaSkupiona> sku;
  (void)CzytajPlik<&PlikiZadania::SKU>(e.Pliki(), sku);  // a damaged file gives its whole records
  ui::Strings& lista = okno_.ListaWyboru->ListBoxWybor.Items();
  lista.Clear();
  for (const std::string& w : WpisyListySil(e_, sku)) lista.Add(w);
  okno_.ListaWyboru->UstawListeWyboru("Siły[kN]");
}

bool ObciazeniaOkna::UsunSilySkupione(Edytor& e) {
  PokazPorade(e_, 1, "Siły skupione/Usuń wszystkie");
  if (!UsunWszystkie(e, "Usunąć wszystkie siły skupione?", ob::UsunWszystkieSilySkupione)) return false;
  // The descriptions of the case's forces go with them.
  auto& lista = e.Opisy.OdczytyRysunku;
  lista.erase(std::remove_if(lista.begin(), lista.end(),
                             [&e](const TOdczytRysunku& o) { return o.Rodzaj == kOpisSily && o.Klucz == e.AktualnySchemat; }),
              lista.end());
  okno_.Przerysuj();
  return true;
}

bool ObciazeniaOkna::UsunWybraneSilySkupioneOkna(Edytor& e) {
  if (e.AktualnySchemat < 1 || !MaSily(e)) return false;
  PokazPorade(e_, 1, "Siły skupione/Usuń");
  okno_.EdycjaGeometrii->RozpocznijWyborWezlow("Usuwanie sił skupionych - Wybierz węzły", [this, &e] {
    if (!KrokObciazenia(e, [&] { return ob::UsunWybraneSilySkupione(e, e.ZbiorWyboru); })) return;
    ob::ZapiszSchemat(e);
    if (!MaSily(e)) {
      // The last force is gone: the pick ends. "Zakończ" frees this
      // handler: nothing of it is touched after.
      TFormDane& okno = okno_;
      okno.SpeedButtonZakoncz.Click();
      okno.Przerysuj();
      return;
    }
    e.Edycja.WezelDoWyboru = ob::WezlyZSilami(e);
    okno_.Przerysuj();
  });
  e.Edycja.WezelDoWyboru = ob::WezlyZSilami(e);
  return true;
}

bool ObciazeniaOkna::EdytujSilySkupione(Edytor& e) {
  if (e.AktualnySchemat < 1 || !MaSily(e)) return false;
  PokazPorade(e_, 1, "Siły skupione/Edycja");
  okno_.EdycjaGeometrii->RozpocznijWyborWezlow("Edycja sił - wybierz węzeł", [this, &e] { EdytujSileWezla(e); });
  e.Edycja.WezelDoWyboru = ob::WezlyZSilami(e);
  return true;
}

// The first picked node's force in the point-force dialog; OK writes the
// six values back (all six 0 delete the force), as an undo step.
void ObciazeniaOkna::EdytujSileWezla(Edytor& e) {
  if (e.ZbiorWyboru.empty()) return;
  const std::int32_t n = e.ZbiorWyboru.front();
  auto& sily = e.Obciazenia.SilySkupione;
  const auto it = std::find_if(sily.begin(), sily.end(), [n](const TSilaSkupiona& r) { return r.Wezel == n; });
  if (it == sily.end()) return;
  const std::array<float, 6> stare{it->P[0], it->P[1], it->P[2], it->M[0], it->M[1], it->M[2]};
  std::vector<TUkladWezla> uklady;
  static_cast<void>(CzytajRekordy(e.Pliki().KIW, uklady));  // read only: a damaged file gives its whole records
  const bool uklad =
      std::any_of(uklady.begin(), uklady.end(), [n](const TUkladWezla& u) { return u.Wezel == n; });
  std::array<float, 6> nowe{};
  {
    TFormSilyS d(e, stare, false, true, [this](ui::KeyChar& k) { okno_.ButtonZamknijKeyPress(k); });
    // The components of a node with its own system act along its axes.
    if (uklad) {
      d.LabelPx.SetCaption("x`");
      d.LabelPz.SetCaption("z`");
    }
    const bool ok = okno_.PokazDialog(d) == ui::mrOk;
    if (!ok || d.Wartosci == stare) return;
    nowe = d.Wartosci;
  }
  KrokObciazenia(e, [&] {
    auto f = std::find_if(sily.begin(), sily.end(), [n](const TSilaSkupiona& r) { return r.Wezel == n; });
    if (f == sily.end()) return false;
    for (int k = 0; k < 3; ++k) f->P[k] = nowe[k], f->M[k] = nowe[k + 3];
    if (std::all_of(nowe.begin(), nowe.end(), [](float v) { return v == 0; })) f->Wezel = 0;
    e.SchematZmieniony = true;
    e.Naglowek().ModelZmieniony = 1;
    return true;
  });
  ob::ZapiszSchemat(e);
  e.Edycja.WezelDoWyboru = ob::WezlyZSilami(e);
  okno_.Przerysuj();
}

bool ObciazeniaOkna::OdczytajSilySkupione(Edytor& e) {
  if (e.AktualnySchemat < 1 || !MaSily(e)) return false;
  PokazPorade(e_, 1, "Siły skupione/Odczyt");
  okno_.EdycjaGeometrii->RozpocznijWyborWezlow("Czytanie sił skupionych - Wybierz węzły", [this, &e] {
    if (ob::DodajOdczytySil(e, e.ZbiorWyboru) > 0) okno_.Przerysuj();
  });
  e.Edycja.OdczytObciazen = true;
  e.Edycja.WezelDoWyboru = ob::WezlyZSilami(e);
  return true;
}

void ObciazeniaOkna::PokazListeIZakoncz(const char* nazwa, const char* tytul, const std::vector<std::string>& naglowki,
                                        const std::function<std::vector<std::vector<std::string>>()>& zbuduj) {
  PokazListeZNumerem(okno_, e_, nazwa, tytul, naglowki, zbuduj, true);
  // "Zakończ" frees the pick's handler, which called this: nothing of it is
  // touched after.
  TFormDane& okno = okno_;
  okno.SpeedButtonZakoncz.Click();
  okno.Przerysuj();
}

bool ObciazeniaOkna::PokazListeSilSkupionych(Edytor& e) {
  if (e.AktualnySchemat < 1 || !MaSily(e)) return false;
  // One pick lists what it found and ends the command.
  okno_.EdycjaGeometrii->RozpocznijWyborWezlow("Lista sił skupionych - wybierz węzły", [this, &e] {
    // Each picked node's last record.
    std::vector<const TSilaSkupiona*> sily;
    const auto& wszystkie = e.Obciazenia.SilySkupione;
    for (std::int32_t n : e.ZbiorWyboru) {
      const auto it =
          std::find_if(wszystkie.rbegin(), wszystkie.rend(), [n](const TSilaSkupiona& r) { return r.Wezel == n; });
      if (it != wszystkie.rend()) sily.push_back(&*it);
    }
    if (sily.empty()) return;
    auto skladowa = [](const TSilaSkupiona& r, int k) { return k < 3 ? r.P[k] : r.M[k - 3]; };
    std::vector<int> kolumny;
    for (int k = 0; k < 6; ++k)
      if (std::any_of(sily.begin(), sily.end(), [&](const TSilaSkupiona* r) { return skladowa(*r, k) != 0; }))
        kolumny.push_back(k);
    std::vector<std::string> naglowki{"Nr"};
    for (int k : kolumny) naglowki.push_back(" " + okno_.OsieModelu[k] + (k < 3 ? "[kN] " : "[kNm] "));
    // The components in the list decimals of the task, as every listing
    // writes its numbers.
    PokazListeIZakoncz("TFormListaSil", "Siły skupione", naglowki, [&] {
      std::vector<std::vector<std::string>> wiersze;
      const TrybListyLiczb lista(e_.Liczby);
      for (const TSilaSkupiona* r : sily) {
        std::vector<std::string> w{std::to_string(r->Wezel)};
        for (int k : kolumny) w.push_back(FormatujLiczbe(e_.Liczby, e_.Naglowek().MiejscaListy, skladowa(*r, k)));
        wiersze.push_back(w);
      }
      return wiersze;
    });
  });
  e.Edycja.WezelDoWyboru = ob::WezlyZSilami(e);
  return true;
}

}  // namespace qd6::edytor
