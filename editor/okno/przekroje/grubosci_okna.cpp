// The window side of thickness groups: the "Grubości" menu, its dialogs,
// the review and read-outs of groups and the variable thickness picks.
#include <algorithm>
#include <cmath>
#include <vector>

#include "common/liczby.h"
#include "komunikaty/okno_wartosci.h"
#include "editor/okno/opcje_wartosci.h"
#include "common/rejestr.h"
#include "editor/cofanie.h"
#include "editor/edycja/edycja.h"
#include "editor/edytor.h"
#include "editor/odczyty_rozne.h"
#include "editor/komunikaty.h"
#include "editor/okno/materialy/dialogi_materialow.h"
#include "editor/okno/lista_wyboru.h"
#include "editor/okno/odczyty.h"
#include "editor/okno/okno_dane.h"
#include "editor/okno/szkic.h"
#include "editor/okno/widok.h"
#include "editor/okno/wydruk_szkicu.h"
#include "editor/przekroje/grubosci.h"
#include "editor/okno/przekroje/dialogi_przekrojow.h"
#include "editor/okno/przekroje/okno_grubosci_zmiennej.h"
#include "editor/okno/przekroje/przekroje_okna.h"
#include "editor/okno/przekroje/przekroje_okna_pomoc.h"
#include "editor/okno/przekroje/rysunek_grubosci.h"
#include "editor/okno/przekroje/skala_wartosci.h"
#include "editor/okno/podpory/rysunek_podloza.h"
#include "editor/porady.h"
#include "ui/aplikacja.h"

namespace qd6::edytor {

using namespace okno_przekrojow;

// ------------------------------------------------------------- thicknesses

void PrzekrojeOkna::MenuGrubosci(Edytor& e) {
  if (e.LiczbaPlaskich() == 0) return;
  if (tryb_ != Tryb::Brak) okno_.SpeedButtonZakoncz.Click();
  StanPrzekrojow& s = e.Przekroje;
  // The thicknesses are drawn over the outline of the elements, without
  // the subsoil.
  if (auto* podloze = dynamic_cast<ui::MenuItem*>(okno_.FindNamed("PokazIkonyPodloza")); podloze && podloze->Checked()) {
    podloze->SetChecked(false);
    e.Rysunek.PodlozeNaSzkicu = false;
  }
  // Nor the filigree zones, whose places would hide the thicknesses.
  e.Rysunek.PokazPSO = false;
  if (!okno_.Druciany.Checked()) {
    okno_.Druciany.SetChecked(true);
    okno_.Przerysuj();
  }
  if (!e.Pliki().GRU.Istnieje()) {
    // The first thickness of the model: offered in the dialog and written
    // whatever its answer.
    s.AktualnaGrubosc = {};
    s.AktualnaGrubosc.h = 0.16;
    std::string tekst = W(e_, 0.16) + " m";
    Sufler(e_, "Grubości/Nowa");
    if (PokazOknoWartosci(OpcjeWartosci(e_, okno_), 5, NaglowekGrubosci(e), " Nowa grubość", tekst, okno_.PozycjaOkna) &&
        TekstNaLiczbe(e_.Liczby, tekst) > 0)
      s.AktualnaGrubosc.h = TekstNaLiczbe(e_.Liczby, tekst);
  }
  // The display kind kept in the settings: "1" colours, "2" prisms, "3" edges.
  std::string rodzaj;
  if (CzytajTekstRejestru(std::string(KluczBazowy) + "\\MAIN", "Grubosc", rodzaj) && rodzaj.size() == 1 &&
      rodzaj[0] >= '1' && rodzaj[0] <= '3')
    UstawRodzajGrubosci(rodzaj[0] - '0');
  const std::vector<TGrubosc> g = PrzygotujGrubosci(e);
  const bool pelny = okno_.SpeedButtonMenu.Down();
  ZadajGr.Clear();
  EdytujGrub.Clear();
  PokazGr.Clear();
  std::vector<std::uint8_t> uzyta(g.size() + 1, 0);
  for (const TElementPlaski& el : e.ElementyPlaskie)
    for (std::uint8_t k : {el.Grubosc, el.Grubosc2})
      if (k >= 1 && k <= g.size()) uzyta[k] = 1;
  bool zbedna = false;
  // The choice list over the sketch: each group's text and three blanks.
  ui::Strings& lista = okno_.ListaWyboru->ListBoxWybor.Items();
  lista.Clear();
  for (std::size_t n = 1; n <= g.size(); ++n) {
    const std::string t = std::to_string(n) + "." + OpisGrubosci(e, g[n - 1]) + " m";
    const std::int32_t nr = static_cast<std::int32_t>(n);
    ZadajGr.Add("ZadajGr" + std::to_string(n), t)->OnClick = [this, nr](ui::Component*) {
      ZadajGruboscZMenu(e_, nr);
    };
    lista.Add(std::to_string(n) + "." + OpisGrubosci(e, g[n - 1]) + "   ");
    EdytujGrub.Add("EdytujGrub" + std::to_string(n), t)->OnClick = [this, nr](ui::Component*) {
      EdytujGrubosc(e_, nr);
    };
    PokazGr.Add("PokazGr" + std::to_string(n), t)->OnClick = [this, nr](ui::Component*) {
      PokazPoKolei.SetChecked(false);
      PokazGrubosciPoKolei(e_, nr);
    };
    if (!uzyta[n]) zbedna = true;
  }
  // "Grubość P i T" is offered in shells where the settings ask for it.
  bool grPowloki = false;
  CzytajFlageRejestru(std::string(KluczBazowy) + "\\SHELL", "GrPowloki", grPowloki);
  GruboscPiT.SetVisible(e.TypModelu() == TypModeluZadania::Powloka && pelny && grPowloki);
  JednaGrub.SetVisible(e.LiczbaGrubosci > 1);
  ZamienGr.SetVisible(g.size() >= 2 && e.Naglowek().RodzajPlyty != 3 && pelny);
  UsunZbedneGr.SetVisible(zbedna);
  EdytujGrub.SetVisible(pelny);
  GruboscZm.SetVisible(pelny && e.Naglowek().RodzajPlyty == 0);
  OdczytGr.SetVisible(pelny);
  PokazGr.SetVisible(g.size() > 1);
  PokazPoKolei.SetVisible(e.LiczbaGrubosci > 1 && pelny);
  const auto& odczyty = e.Opisy.OdczytyRysunku;
  PokazOdczytyGr.SetVisible(std::any_of(odczyty.begin(), odczyty.end(),
                                        [](const TOdczytRysunku& o) { return o.Rodzaj == OdczytGrubosci; }));
  PokazOdczytyGr.SetChecked(OdczytyGrubosciPokazane(e_));
  PelnyOdczytGr.SetVisible(e.Naglowek().RodzajPlyty == 1 && e.Pliki().GRW.Istnieje());
  // Double elements show the thicknesses of the first or the second ones.
  const bool podwojne = std::any_of(e.ElementyPlaskie.begin(), e.ElementyPlaskie.end(),
                                    [](const TElementPlaski& el) { return el.Wezly[0] > 0 && el.Grubosc2 != 0; });
  StanRysunku& r = e.Rysunek;
  if (!podwojne) r.WidokPodwojnychG = 0;
  if (!r.PokazGrubosci) {
    r.PokazGrubosci = true;
    r.PokazPrz = false;
  }
  PokazGrub.SetVisible(!podwojne);
  PokazGrub.SetChecked(r.PokazGrubosci);
  PokazGrub2.SetVisible(podwojne);
  PokazGrub2.SetChecked(r.PokazGrubosci);
  PierwszeGr.SetChecked(r.WidokPodwojnychG == 1);
  DrugieGr.SetChecked(r.WidokPodwojnychG == 2);
  WartosciG.SetVisible(SlupkiG.Checked() || LinieG.Checked());
  WartosciG.SetChecked(r.BezOpisu);
  SkalowanieGr.SetVisible(SlupkiG.Checked() && pelny);
  // The cracked reinforced-concrete plate keeps the thicknesses of the
  // plate it was computed from.
  if (e.Naglowek().ZarysowanaPlyta != 0)
    for (ui::MenuItem* i : {&NowaGr, &GruboscZm, &ZadajGr, &JednaGrub, &UsunZbedneGr, &ZamienGr, &EdytujGrub})
      i->SetVisible(false);
  // A double click on a line gives that thickness (ZadajGruboscZListy).
  okno_.ListaWyboru->UstawListeWyboru("t[m]");
  okno_.Przerysuj();
  const ui::TPoint p = ui::Mouse().CursorPos();
  PopupMenuGrubosci.Popup(p.X, p.Y);
}

void PrzekrojeOkna::ZadajGruboscZMenu(Edytor& e, std::int32_t nr) {
  std::vector<TGrubosc> g;
  if (!CzytajGrubosci(e, g) || nr < 1 || nr > static_cast<std::int32_t>(g.size())) return;
  e.Przekroje.AktualnaGrubosc = g[nr - 1];
  e.Przekroje.NumerGrubosci = nr;
  Rozpocznij(Tryb::Grubosc, "Zadawanie grubości (" + OpisGrubosci(e, g[nr - 1]) + "m)");
}

void PrzekrojeOkna::NowaGrubosc(Edytor& e) {
  StanPrzekrojow& s = e.Przekroje;
  std::vector<TGrubosc> g;
  CzytajGrubosci(e, g);
  if (e.Naglowek().RodzajPlyty == 1) {
    // An orthotropic group: the dialog starts from the current group when
    // it is one of the file's, else from 0.2 m both ways.
    TGrubosc& a = s.AktualnaGrubosc;
    std::int32_t znaleziona = 0;
    if (a.T > 0)
      for (std::size_t i = 0; i < g.size() && znaleziona == 0; ++i)
        if (g[i].T == a.T && g[i].Y == a.Y && g[i].C == a.C) znaleziona = static_cast<std::int32_t>(i + 1);
    if (znaleziona == 0) {
      a = {};
      a.T = a.Y = a.C = 0.2;
    }
    if (znaleziona > 0 && e.Pliki().GRW.Istnieje()) {
      s.AktualnaGruboscZebrowana = GruboscZebrowanaGrupy(e, znaleziona);
    } else {
      s.AktualnaGruboscZebrowana = {};
      s.AktualnaGruboscZebrowana.WloknaX[0] = s.AktualnaGruboscZebrowana.WloknaX[1] = a.T / 2;
      s.AktualnaGruboscZebrowana.WloknaY[0] = s.AktualnaGruboscZebrowana.WloknaY[1] = a.Y / 2;
    }
    TFormGrZebro d(e, false);
    if (MiejsceDialogu(d) != ui::mrOk || !ZapiszGruboscOrtotropowa(e)) return;
    Rozpocznij(Tryb::Grubosc, "Zadawanie grubości (" + W(e_, s.AktualnaGrubosc.T) + "/" + W(e_, s.AktualnaGrubosc.Y) + " m");
    return;
  }
  TGrubosc& a = s.AktualnaGrubosc;
  const double h = a.h, p = a.Wartosc32;
  a = {};
  a.h = h;
  a.Wartosc32 = p;
  if (a.h <= 0) a.h = g.empty() ? 0.2 : g.back().h;
  std::string tekst = W(e_, a.h) + " m";
  if (!PokazOknoWartosci(OpcjeWartosci(e_, okno_), 5, NaglowekGrubosci(e), "Grubość", tekst, okno_.PozycjaOkna)) return;
  const double t = TekstNaLiczbe(e_.Liczby, tekst);
  if (t <= 0) {
    KomunikatEdytora(e_, "UWAGA", "Grubość nie może być zerowa", "");
    return;
  }
  a.h = t;
  if (!ZnajdzLubDopiszGrubosc(e)) return;
  Rozpocznij(Tryb::Grubosc, "Zadawanie grubości (" + W(e_, a.h) + " m");
}

void PrzekrojeOkna::GruboscPT(Edytor& e) {
  StanPrzekrojow& s = e.Przekroje;
  // Given with the thicknesses shown and the list of groups put away.
  okno_.ListaWyboru->Ukryj();
  e.Rysunek.PokazGrubosci = true;
  PokazGrub.SetChecked(true);
  // The last group, its missing membrane and weight thicknesses taken as
  // the plate thickness; without groups the current record as it stands.
  std::vector<TGrubosc> g;
  CzytajGrubosci(e, g);
  TGrubosc& a = s.AktualnaGrubosc;
  if (!g.empty()) {
    a = g.back();
    if (a.T == 0) a.T = a.h;
    if (a.C == 0) a.C = a.h;
  }
  TFormGrubPow d(e);
  if (MiejsceDialogu(d) != ui::mrOk || !ZnajdzLubDopiszGrubosc(e)) return;
  Rozpocznij(Tryb::Grubosc, "Zadawanie grubości (" + OpisGrubosci(e, a) + "m)");
}

void PrzekrojeOkna::EdytujGrubosc(Edytor& e, std::int32_t n) {
  StanPrzekrojow& s = e.Przekroje;
  std::vector<TGrubosc> g;
  if (!CzytajGrubosci(e, g) || n < 1 || n > static_cast<std::int32_t>(g.size())) return;
  TGrubosc a = g[n - 1];
  const bool ortotropowa = e.Naglowek().RodzajPlyty == 1;
  if (ortotropowa && a.T == 0) {
    a.T = a.Y = a.C = a.h;
    a.h = 0;
  }
  s.AktualnaGrubosc = a;
  s.NumerGrubosci = n;
  if (a.h > 0 && a.T > 0) {
    TFormGrubPow d(e);
    if (MiejsceDialogu(d) != ui::mrOk) return;
  } else if (ortotropowa && a.T != 0 && a.Y != 0) {
    s.AktualnaGruboscZebrowana = GruboscZebrowanaGrupy(e, n);
    TFormGrZebro d(e, true);
    if (MiejsceDialogu(d) != ui::mrOk) return;
  } else {
    std::string tekst = W(e_, a.h > 0 ? a.h : a.T) + " m";
    if (!PokazOknoWartosci(OpcjeWartosci(e_, okno_), 5, NaglowekGrubosci(e), "Grubość", tekst, okno_.PozycjaOkna)) return;
    const double t = TekstNaLiczbe(e_.Liczby, tekst);
    if (t <= 0) {
      KomunikatEdytora(e_, "UWAGA", "Grubość nie może być zerowa", "");
      return;
    }
    if (ortotropowa) s.AktualnaGrubosc.T = s.AktualnaGrubosc.Y = s.AktualnaGrubosc.C = t;
    else s.AktualnaGrubosc.h = t;
  }
  ZapiszGrubosc(e, n);
  okno_.Przerysuj();
}

void PrzekrojeOkna::JednaGruboscClick(Edytor& e) {
  StanPrzekrojow& s = e.Przekroje;
  const std::uint8_t rodzaj = e.Naglowek().RodzajPlyty;
  const bool belki = e.TypModelu() == TypModeluZadania::Plyta && e.Pliki().BLP.Istnieje();
  const bool tak = belki ? KomunikatEdytora(e_, "PYTANIE", "Opis belek będzie usunięty", "Zadać jedną grubość?", "Tak", "Nie")
                         : KomunikatEdytora(e_, "PYTANIE", "Zadać stałą grubość we wszystkich elementach?", "", "Tak", "Nie");
  if (!tak || rodzaj == 2 || rodzaj == 3) return;
  std::vector<TGrubosc> g;
  CzytajGrubosci(e, g);
  if (rodzaj == 0) {
    std::string tekst = W(e_, g.empty() ? 0.2 : g.front().h) + " m";
    if (!PokazOknoWartosci(OpcjeWartosci(e_, okno_), 5, NaglowekGrubosci(e), " Nowa grubość", tekst, okno_.PozycjaOkna)) return;
    const double t = TekstNaLiczbe(e_.Liczby, tekst);
    if (t <= 0) {
      KomunikatEdytora(e_, "UWAGA", "Grubość nie może być zerowa", "");
      return;
    }
    s.AktualnaGrubosc = {};
    s.AktualnaGrubosc.h = t;
  } else {
    if (!g.empty()) s.AktualnaGrubosc = g.back();
    s.AktualnaGruboscZebrowana = GruboscZebrowanaGrupy(e, e.LiczbaGrubosci);
    TFormGrZebro d(e, false);
    if (MiejsceDialogu(d) != ui::mrOk) return;
  }
  JednaGrubosc(e);
  okno_.Przerysuj();
}

void PrzekrojeOkna::UstawRodzajGrubosci(int rodzaj) {
  KoloryG.SetChecked(rodzaj == 1);
  SlupkiG.SetChecked(rodzaj == 2);
  LinieG.SetChecked(rodzaj == 3);
  StanRysunku& r = e_.Rysunek;
  r.KoloryG = rodzaj == 1;
  r.SlupkiG = rodzaj == 2;
}

void PrzekrojeOkna::PrzelaczGrubosci() {
  StanRysunku& r = e_.Rysunek;
  r.PokazGrubosci = !r.PokazGrubosci;
  r.KoloryG = KoloryG.Checked();
  r.SlupkiG = SlupkiG.Checked();
  if (r.PokazGrubosci) r.PokazPrz = false;
  PokazGrub.SetChecked(r.PokazGrubosci);
  PokazGrub2.SetChecked(r.PokazGrubosci);
  okno_.Przerysuj();
}

void PrzekrojeOkna::Skalowanie() {
  // The settings values of the displays shown, in the order whose last
  // stored value the dialog shows.
  std::vector<std::string> wartosci;
  if (e_.Rysunek.PokazGrubosci) wartosci.push_back("SkalaGr");
  if (e_.Rysunek.PodlozeNaSzkicu) wartosci.push_back("SkalaPod");
  if (okno_.PanelObc.Visible()) wartosci.push_back("SkalaObc");
  okno_.KoniecTrybuEdycji(false, false);
  TFormSkala d(e_, std::move(wartosci), e_.Rysunek.SkalaWartosci, [this] { okno_.Przerysuj(); });
  MiejsceDialogu(d);
  okno_.KoniecTrybuEdycji(true, true);
}

void PrzekrojeOkna::PokazGruboscJako(int rodzaj) {
  UstawRodzajGrubosci(rodzaj);
  static_cast<void>(ZapiszTekstRejestru(std::string(KluczBazowy) + "\\MAIN", "Grubosc", std::to_string(rodzaj)));  // a setting: a failed write keeps the stored one
  e_.Rysunek.PokazGrubosci = true;
  PokazGrub.SetChecked(true);
  okno_.Przerysuj();
}

// "Zamień grubość..": the elements of one group given another, or the
// group itself edited (".Inna"); the elements and the header are written
// and an undo step stored however the dialog closes.
void PrzekrojeOkna::ZamienGruboscClick(Edytor& e) {
  okno_.KoniecTrybuEdycji(false, false);
  std::vector<TGrubosc> g;
  if (!CzytajGrubosci(e, g)) return;
  const bool ortotropowa = e.Naglowek().RodzajPlyty == 1;
  std::vector<std::string> wiersze;
  for (std::size_t n = 1; n <= g.size(); ++n) {
    const TGrubosc& a = g[n - 1];
    std::string t = W(e_, a.h);
    if (ortotropowa) t = std::fabs(a.T - a.Y) >= 1e-4 ? W(e_, a.T) + "/" + W(e_, a.Y) + "/" + W(e_, a.C) : W(e_, a.T);
    wiersze.push_back(std::to_string(n) + "." + t + " m");
  }
  std::vector<std::string> zamiany = wiersze;
  zamiany.push_back(std::to_string(g.size() + 1) + ".Inna");
  TFormZamien d(e_, "Grubość", wiersze, zamiany);
  d.SetCaption("Zamiana grubości");
  const bool ok = MiejsceDialogu(d) == ui::mrOk;
  const std::int32_t z = d.ListBoxMat.ItemIndex() + 1, na = d.ListBoxZam.ItemIndex() + 1;
  const bool usun = ok && d.CheckBoxUsun.Checked();
  if (ok && z >= 1 && na >= 1 && z != na && na > static_cast<std::int32_t>(g.size())) {
    EdytujGrubosc(e, z);
    UsunZbedneGrubosci(e, usun);
  } else {
    ZamienGrubosc(e, ok ? z : 0, ok ? na : 0, usun);
  }
  okno_.Przerysuj();
}

void PrzekrojeOkna::PokazGrubosciPoKolei(Edytor& e, std::int32_t n) {
  std::vector<TGrubosc> g;
  if (!CzytajGrubosci(e, g) || g.empty()) return;
  okno_.KoniecTrybuEdycji(false, false);
  Sufler(e, "Pokaż/Grubości/Lista");
  // The outlines over the thickness display, no fill.
  StanRysunku& r = e.Rysunek;
  r.KoloryG = r.SlupkiG = false;
  KoloryG.SetChecked(false);
  SlupkiG.SetChecked(false);
  if (r.PokazGrubosci) LinieG.SetChecked(true);
  const auto liczba = static_cast<std::int32_t>(g.size());
  n = std::clamp<std::int32_t>(n, 1, liczba);
  for (;;) {
    const bool poKolei = PokazPoKolei.Checked();
    e.Przekroje.AktualnaGrubosc = g[n - 1];
    e.Przekroje.NumerGrubosci = n;
    UstawPokazanaGrubosc(e_, n, poKolei);
    okno_.Przerysuj();
    const bool zbedna = std::none_of(e.ElementyPlaskie.begin(), e.ElementyPlaskie.end(), [n](const TElementPlaski& el) {
      return el.Wezly[0] > 0 && (el.Grubosc == n || el.Grubosc2 == n);
    });
    std::int32_t pozycja = n;
    int wynik = ui::mrAbort;
    if (e.Naglowek().RodzajPlyty == 1) {
      // An orthotropic plate shows each group in its own dialog with the
      // group's rib record.
      e.Przekroje.AktualnaGruboscZebrowana = GruboscZebrowanaGrupy(e, n);
      TFormGrZebro d(e, false);
      d.Przeglad(pozycja, liczba, poKolei, [this] { PokazPoKolei.SetChecked(false); });
      wynik = MiejsceDialogu(d);
    } else {
      OpcjeOknaWartosci o = OpcjeWartosci(e, okno_);
      o.Przeglad = true;
      o.PoKolei = poKolei;
      o.Pozycja = &pozycja;
      o.Liczba = liczba;
      o.KoniecPrzegladu = [this] { PokazPoKolei.SetChecked(false); };
      TFormOdchylka d(o, 0, NaglowekGrubosci(e), " Grubość nr: " + std::to_string(n) + "/" + std::to_string(liczba),
                      OpisGrubosci(e, g[n - 1]) + " m");
      d.EditOdchylka.SetReadOnly(true);
      d.EditOdchylka.SetColor(ui::clYellow);
      d.LabelZbedna.SetVisible(zbedna);
      wynik = MiejsceDialogu(d);
    }
    // The number arrows close with OK at the next item; OK itself and
    // "Anuluj" end the review.
    if (wynik == ui::mrOk && poKolei && PokazPoKolei.Checked()) {
      n = pozycja;
      continue;
    }
    break;
  }
  PokazPoKolei.SetChecked(false);
  UstawPokazanaGrubosc(e_, 0, false);
  e.Przekroje.NumerGrubosci = 0;
  Prompt("");
  okno_.KoniecTrybuEdycji(true, true);
  okno_.Przerysuj();
}

void PrzekrojeOkna::PokazPelnyOdczyt(Edytor& e) {
  if (e.ZbiorWyboru.empty()) return;
  const std::int32_t n = e.ZbiorWyboru.front();
  std::vector<TGrubosc> g;
  if (n < 1 || n > static_cast<std::int32_t>(e.ElementyPlaskie.size()) || !CzytajGrubosci(e, g)) return;
  const std::uint8_t grupa = e.ElementyPlaskie[n - 1].Grubosc;
  if (grupa < 1 || grupa > g.size()) return;
  const TGrubosc zapamietana = e.Przekroje.AktualnaGrubosc;
  const TGruboscZebrowana zapamietanaZ = e.Przekroje.AktualnaGruboscZebrowana;
  e.Przekroje.AktualnaGrubosc = g[grupa - 1];
  e.Przekroje.AktualnaGruboscZebrowana = GruboscZebrowanaGrupy(e, grupa);
  TFormGrZebro d(e, false);
  d.TylkoOdczyt();
  // Only the full read-out shows the group's stored description.
  d.EditOpis.SetText(e.Przekroje.AktualnaGruboscZebrowana.Opis.Tekst());
  const bool ok = MiejsceDialogu(d) == ui::mrOk;
  e.Przekroje.AktualnaGrubosc = zapamietana;
  e.Przekroje.AktualnaGruboscZebrowana = zapamietanaZ;
  if (!ok) okno_.SpeedButtonZakoncz.Click();
}

void PrzekrojeOkna::OdczytGrubosciWybranych(Edytor& e) {
  OdczytyRoznychWartosciWyboru(e, [&e](std::int32_t n) {
    const TElementPlaski& p = e.ElementyPlaskie[n - 1];
    return KluczWartosci({double(p.Grubosc), double(p.Grubosc2)});
  });
  DodajOdczytyWybranych(e, OdczytGrubosci);
}


// "Grubość zmienna..": the dialog, then a segment dragged across the
// elements or the three reference points I, J, K clicked at nodes.
void PrzekrojeOkna::RozpocznijGruboscZmienna(Edytor& e) {
  okno_.KoniecTrybuEdycji(false, false);
  std::vector<TGrubosc> g;
  CzytajGrubosci(e, g);
  ParametryGruboscZmiennej& z = e.Przekroje.GruboscZmienna;
  TFormZmiennaGr d(e_, z, g.empty() ? 0 : g.back().h, e.TypModelu() == TypModeluZadania::Powloka);
  if (MiejsceDialogu(d) != ui::mrOk) {
    okno_.KoniecTrybuEdycji(true, true);
    return;
  }
  punktyOdniesienia_.clear();
  if (z.Sposob == 3)
    Rozpocznij(Tryb::GruboscZmienna, "Wybierz linię odniesienia i kierunek zmian");
  else if (z.Sposob == 4)
    Rozpocznij(Tryb::GruboscZmienna, "Wybierz płaszczyznę odniesienia");
  else
    Rozpocznij(Tryb::GruboscZmienna, "Zmienna grubość (" + W(e_, z.P) + "/" + W(e_, z.K) + " m)");
}

void PrzekrojeOkna::GruboscZmiennaWybor(Edytor& e, ui::TPoint a, ui::TPoint b) {
  ParametryGruboscZmiennej& z = e.Przekroje.GruboscZmienna;
  auto punkt = [&e](std::int32_t w, ui::TPoint& q) { return WezelNaSzkicu(e, w, q); };
  e.ZbiorWyboru.clear();
  if (z.Sposob >= 2 && z.Sposob <= 4) {
    // The node nearest the click (within 8 pixels) is the next point.
    std::int32_t najblizszy = 0;
    double odleglosc = 8;
    for (std::int32_t w = 1; w <= e.LiczbaWezlow(); ++w) {
      ui::TPoint q;
      if (!punkt(w, q)) continue;
      const double d = std::hypot(q.X - b.X, q.Y - b.Y);
      if (d <= odleglosc) najblizszy = w, odleglosc = d;
    }
    if (najblizszy == 0) return;
    const TWezel& n = e.WspolrzedneWezlow[najblizszy - 1];
    punktyOdniesienia_.push_back({n.x, n.y, n.z});
    if (punktyOdniesienia_.size() < 3) return;
    for (std::size_t i = 0; i < e.ElementyPlaskie.size(); ++i)
      if (e.ElementyPlaskie[i].Wezly[0] > 0 && (i >= e.WidocznePlaskie.size() || e.WidocznePlaskie[i]))
        e.ZbiorWyboru.push_back(static_cast<std::int32_t>(i + 1));
    const auto p = punktyOdniesienia_;
    punktyOdniesienia_.clear();
    // An arc from the first point through the second to the third: the
    // shown elements it crosses on the sketch, in their order along it.
    if (z.Sposob == 2) {
      e.ZbiorWyboru.clear();
      TPunkt3 M;
      double R = 0;
      TMacierz3 m{}, k{};
      if (!SrodekLuku(p[0], p[1], p[2], M, R, m) || !NormalnaTrojkata(M, p[0], p[1], k)) {
        KomunikatEdytora(e_, "BŁĄD", "Trzy węzły na prostej", "");
        return;
      }
      const double d[3] = {p[2].x - M.x, p[2].y - M.y, p[2].z - M.z};
      const double u = d[0] * k[0][0] + d[1] * k[1][0] + d[2] * k[2][0];
      const double v = d[0] * k[0][1] + d[1] * k[1][1] + d[2] * k[2][1];
      double rozwarcie = std::atan2(v, u);
      if (rozwarcie <= 0) rozwarcie += 2 * std::numbers::pi;
      // Points of the arc between its ends (the ends are nodes, corners of
      // the elements round them), each taken by the element whose outline
      // holds it in the model: within the pick tolerance of the element's
      // plane and inside its outline seen along the plane's normal.
      std::vector<std::pair<double, std::int32_t>> naLuku;
      const int kroki = 720;
      const double tolerancja = e.Naglowek().Odchylka;
      for (std::size_t i = 0; i < e.ElementyPlaskie.size(); ++i) {
        const TElementPlaski& el = e.ElementyPlaskie[i];
        if (el.Wezly[0] <= 0 || (i < e.WidocznePlaskie.size() && !e.WidocznePlaskie[i])) continue;
        std::vector<TPunkt3> w;
        for (int q = 0; q < 5; ++q)
          if (el.Wezly[q] > 0 && el.Wezly[q] <= e.LiczbaWezlow()) {
            const TWezel& n = e.WspolrzedneWezlow[el.Wezly[q] - 1];
            w.push_back({n.x, n.y, n.z});
          }
        if (w.size() < 3) continue;
        // Newell's normal of the outline.
        double nx = 0, ny = 0, nz = 0;
        for (std::size_t q = 0; q < w.size(); ++q) {
          const TPunkt3& p1 = w[q];
          const TPunkt3& p2 = w[(q + 1) % w.size()];
          nx += (p1.y - p2.y) * (p1.z + p2.z);
          ny += (p1.z - p2.z) * (p1.x + p2.x);
          nz += (p1.x - p2.x) * (p1.y + p2.y);
        }
        const double dl = std::sqrt(nx * nx + ny * ny + nz * nz);
        if (dl <= 0) continue;
        nx /= dl, ny /= dl, nz /= dl;
        // The two coordinates that remain when the dominant one of the
        // normal is dropped.
        const int pomin = std::fabs(nx) >= std::fabs(ny) && std::fabs(nx) >= std::fabs(nz) ? 0
                          : std::fabs(ny) >= std::fabs(nz)                              ? 1
                                                                                        : 2;
        auto uv = [pomin](const TPunkt3& q, double& a, double& b) {
          a = pomin == 0 ? q.y : q.x;
          b = pomin == 2 ? q.y : q.z;
        };
        for (int q = 1; q < kroki; ++q) {
          const double f = rozwarcie * q / kroki, c = R * std::cos(f), sn = R * std::sin(f);
          const TPunkt3 t{M.x + c * k[0][0] + sn * k[0][1], M.y + c * k[1][0] + sn * k[1][1],
                          M.z + c * k[2][0] + sn * k[2][1]};
          if (std::fabs((t.x - w[0].x) * nx + (t.y - w[0].y) * ny + (t.z - w[0].z) * nz) >= tolerancja) continue;
          double a = 0, b = 0;
          uv(t, a, b);
          bool wewnatrz = false;
          for (std::size_t r = 0, j = w.size() - 1; r < w.size(); j = r++) {
            double ai, bi, aj, bj;
            uv(w[r], ai, bi);
            uv(w[j], aj, bj);
            if ((bi > b) != (bj > b) && a < (aj - ai) * (b - bi) / (bj - bi) + ai) wewnatrz = !wewnatrz;
          }
          if (wewnatrz) {
            naLuku.push_back({static_cast<double>(q), static_cast<std::int32_t>(i + 1)});
            break;
          }
        }
      }
      std::stable_sort(naLuku.begin(), naLuku.end(),
                       [](const auto& x, const auto& y) { return x.first < y.first; });
      for (const auto& [t, n] : naLuku) e.ZbiorWyboru.push_back(n);
      if (e.ZbiorWyboru.empty() || !ZadajGruboscZmienna(e, {}, {}, {})) {
        e.ZbiorWyboru.clear();
        return;
      }
      e.ZbiorWyboru.clear();
      okno_.SpeedButtonZakoncz.Click();
      okno_.Przerysuj();
      return;
    }
    if (!ZadajGruboscZmienna(e, p[0], p[1], p[2])) {
      e.ZbiorWyboru.clear();
      return;  // collinear points: the mode stays for a new pick
    }
  } else {
    // The elements the dragged segment crosses, in their order along it.
    std::vector<std::pair<double, std::int32_t>> trafione;
    const double dl = std::hypot(b.X - a.X, b.Y - a.Y);
    const int kroki = std::max(1, static_cast<int>(dl / 2));
    for (std::size_t i = 0; i < e.ElementyPlaskie.size(); ++i) {
      const std::vector<ui::TPoint> w = ZarysPlaskiegoNaSzkicu(e, i);
      if (w.empty()) continue;
      for (int k = 0; k <= kroki; ++k) {
        const double t = static_cast<double>(k) / kroki;
        const ui::TPoint q{static_cast<int>(std::lround(a.X + t * (b.X - a.X))),
                           static_cast<int>(std::lround(a.Y + t * (b.Y - a.Y)))};
        if (WWielokacie(q, w)) {
          trafione.push_back({t, static_cast<std::int32_t>(i + 1)});
          break;
        }
      }
    }
    std::stable_sort(trafione.begin(), trafione.end(),
                     [](const auto& x, const auto& y) { return x.first < y.first; });
    for (const auto& [t, n] : trafione) e.ZbiorWyboru.push_back(n);
    if (!ZadajGruboscZmienna(e, {}, {}, {})) return;
  }
  e.ZbiorWyboru.clear();
  okno_.SpeedButtonZakoncz.Click();
  okno_.Przerysuj();
}

}  // namespace qd6::edytor

