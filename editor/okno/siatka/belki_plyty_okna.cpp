// The beam commands of a plate's element menu and the beam fill of the
// sketch.
#include "editor/okno/siatka/belki_plyty_okna.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "editor/cofanie.h"
#include "editor/edycja/edycja.h"
#include "editor/okno/edycja/edycja_okna.h"
#include "editor/edytor.h"
#include "editor/opisy_jezyka.h"
#include "editor/odczyty_rozne.h"
#include "editor/model.h"
#include "editor/obliczenia/obliczenia.h"
#include "editor/okno/siatka/belka_teowa.h"
#include "editor/okno/siatka/belki_plyty.h"
#include "editor/okno/siatka/otwor_kolowy.h"
#include "editor/okno/siatka/podzial_pasma.h"
#include "editor/okno/lista_wyboru.h"
#include "editor/siatka/pierscien.h"
#include "komunikaty/komunikat.h"
#include "common/liczby.h"
#include "common/rekordy_plikow.h"
#include "editor/komunikaty.h"
#include "editor/okno/okno_dane.h"
#include "editor/okno/edycja/rysunek_przegubow.h"
#include "editor/porady.h"
#include "editor/okno/szkic.h"
#include "editor/siatka/miejsca_belek.h"
#include "ui/opis_formularza.h"
#include "ui/rejestr_formularzy.h"

namespace qd6::edytor {

namespace {

const char* const kPromptOsi = "Wybierz oś belki";
const char* const kPromptElementow = "Wybierz elementy belek";

bool ElementBelki(const TElementPlaski& el) { return el.Wezly[0] > 0 && el.SzerokoscBelki != 0; }

}  // namespace

TFormCzytajBelki::TFormCzytajBelki(TOpcjeOdczytuBelek& o) : ui::Form("TFormCzytajBelki"), o_(o) {
  SetCaption("Odczyt belek w płycie");
  SetBorderStyle(ui::bsDialog);
  SetColor(KolorTlaOkien());
  // The item boxes show what is not hidden.
  const struct {
    ui::CheckBox* k;
    const char* opis;
    bool stan;
  } pola[] = {{&CheckBoxNumer, "Numer typu belki", o.Numer},
              {&CheckBoxOpis, "opis belki", !o.BezOpisu},
              {&CheckBoxWysokosc, "wysokość belki", !o.BezWysokosci},
              {&CheckBoxSzerokosc, "szerokość belki", !o.BezSzerokosci},
              {&CheckBoxPolka, "szerokość półki ", !o.BezPolki},
              {&CheckBoxLico, "miejsce zlicowania", !o.BezLica},
              {&CheckBoxSkrocone, "skrócone opisy", o.Skrocone},
              {&CheckBoxNiePytaj, "Nie pytaj więcej", o.NiePytaj}};
  std::vector<ui::Item> kolumna;
  for (const auto& p : pola) {
    p.k->SetCaption(p.opis);
    p.k->SetChecked(p.stan);
    p.k->OnClick = [this](ui::Component*) { ButtonOK.SetFocus(); };
    kolumna.emplace_back(p.k);
  }
  ButtonOK.SetCaption("OK");
  ButtonOK.OnClick = [this](ui::Component*) {
    o_.Numer = CheckBoxNumer.Checked();
    o_.BezOpisu = !CheckBoxOpis.Checked();
    o_.BezWysokosci = !CheckBoxWysokosc.Checked();
    o_.BezSzerokosci = !CheckBoxSzerokosc.Checked();
    o_.BezPolki = !CheckBoxPolka.Checked();
    o_.BezLica = !CheckBoxLico.Checked();
    o_.Skrocone = CheckBoxSkrocone.Checked();
    o_.NiePytaj = CheckBoxNiePytaj.Checked();
    SetModalResult(ui::mrOk);
  };
  SpeedButtonAnuluj.SetCaption("Anuluj");
  SpeedButtonAnuluj.OnClick = [this](ui::Component*) { SetModalResult(ui::mrAbort); };
  ui::Describe(*this, {ui::Column(kolumna), ui::Buttons{&ButtonOK, ui::Stretch(), &SpeedButtonAnuluj}});
}

void RysujOdczytyBelek(Edytor& e, ui::Canvas& c) {
  const TOpcjeOdczytuBelek& o = e.Obszary.OpcjeOdczytuBelek;
  const std::vector<TBelkaWPlycie> belki = CzytajBelkiWPlycie(e);
  std::vector<TGrubosc> g;
  if (e.Pliki().GRU.Istnieje() && !OdczytUdany(e, e.Pliki().GRU, e.Pliki().GRU.CzytajWszystkie(g))) g.clear();
  // The thickness of a group: its first value, else its second.
  auto grubosc = [&g](std::int32_t n) {
    if (n < 1 || n > static_cast<std::int32_t>(g.size())) return 0.0;
    return g[n - 1].h > 0 ? g[n - 1].h : g[n - 1].T;
  };
  auto metry = [&e](double v) { return FormatujLiczbe(e.Liczby, 4, v) + "m"; };
  const auto& srodki = e.Widok.PunktySrodkowPlaskich;
  c.Font.Size = 8;
  c.Font.Style = 0;
  for (TOdczytRysunku& r : e.Opisy.OdczytyRysunku) {
    if (r.Rodzaj != kOdczytBelki || r.Numer < 1 || r.Numer > static_cast<std::int32_t>(e.ElementyPlaskie.size()) ||
        static_cast<std::size_t>(r.Numer) > srodki.size() || !ElementPlaskiWidoczny(e, r.Numer))
      continue;
    const TElementPlaski& el = e.ElementyPlaskie[r.Numer - 1];
    if (el.SzerokoscBelki == 0 || el.BelkaWPlycie == 0 || el.BelkaWPlycie > belki.size()) continue;
    const TBelkaWPlycie& b = belki[el.BelkaWPlycie - 1];
    std::vector<std::string> linie;
    if (!o.BezOpisu) linie.push_back((o.Numer ? std::to_string(el.BelkaWPlycie) + "." : "") + b.Nazwa.Tekst());
    const double wys = o.Skrocone ? grubosc(el.Grubosc) : grubosc(b.Grubosc);
    // Short captions as they stand, the full ones in the description
    // language.
    auto opis = [&e](const char* fraza) { return CzytajOpisOpcji(e, fraza, "") + "="; };
    if (!o.BezWysokosci) linie.push_back((o.Skrocone ? std::string("Wys.=") : opis("Wysokość")) + metry(wys));
    if (!o.BezSzerokosci)
      linie.push_back((o.Skrocone ? std::string("Szer.=") : opis("Szerokość")) + metry(el.SzerokoscBelki / 100.0));
    if (!o.BezPolki) linie.push_back((o.Skrocone ? std::string("Półka=") : opis("Półka")) + metry(el.SzerokoscPolki / 100.0));
    if (!o.BezLica)
      linie.push_back(el.SzerokoscBelki == el.SzerokoscPolki ? "Korekta skr." : el.ZlicowanaDolem ? "Lico dołem" : "Lico górą");
    if (!linie.empty()) RysujEtykieteOdczytu(e, c, srodki[r.Numer - 1], linie, r);
  }
}

void RysujOpisyBelek(Edytor& e, ui::Canvas& c, std::int32_t belka, int szerokosc, int wysokosc) {
  const StanRysunku& s = e.Rysunek;
  const bool ekran = s.CelRysunku == 0;
  const auto& punkty = e.Widok.PunktyWezlow;
  c.Pen.Mode = ui::pmCopy;
  c.Pen.Style = ui::psSolid;
  c.Pen.Width = 1;
  c.Pen.Color = ui::clNavy;
  c.Brush.Style = ui::bsSolid;
  const bool zadawanie = e.Obszary.ZadawanieBelek;
  c.Brush.Color = zadawanie ? ui::clSilver : ui::clGray;
  // One type on paper and pictures: hatched, so that a print without
  // colours still tells its elements.
  if (belka > 0 && !ekran) {
    c.Brush.Style = ui::bsFDiagonal;
    c.Brush.Color = s.KolorNiebieski;
  }
  int liczba = 0;
  for (std::size_t k = 0; k < e.ElementyPlaskie.size(); ++k) {
    const TElementPlaski& el = e.ElementyPlaskie[k];
    // While beams are being given every beam element is filled, the
    // given ones among them.
    const bool tak = belka < 0 || zadawanie ? ElementBelki(el) : el.Wezly[0] > 0 && el.BelkaWPlycie == belka;
    if (!tak || !ElementPlaskiWidoczny(e, static_cast<std::int32_t>(k + 1))) continue;
    std::vector<ui::TPoint> zarys;
    for (std::int32_t n : el.Wezly)
      if (n >= 1 && static_cast<std::size_t>(n) <= punkty.size()) zarys.push_back(punkty[n - 1]);
    if (zarys.size() < 3) continue;
    c.Polygon(zarys);
    ++liczba;
  }
  c.Brush.Style = ui::bsSolid;
  if (belka <= 0) return;
  if (ekran) {
    if (!e.Obszary.BelkiPoKolei) return;
    if (liczba == 0)
      PiszNaSzkicu(e, c, szerokosc, ui::clRed, "  Nie ma elementów z tym opisem  ", wysokosc / 2);
    else
      PiszNaSzkicu(e, c, szerokosc, ui::clGreen, "  Belka nr " + std::to_string(belka) + "  ", 100);
    return;
  }
  // The type's description on the background at the frame's top left.
  const std::vector<TBelkaWPlycie> belki = CzytajBelkiWPlycie(e);
  if (static_cast<std::size_t>(belka) > belki.size()) return;
  const TBelkaWPlycie& b = belki[static_cast<std::size_t>(belka) - 1];
  std::vector<TGrubosc> g;
  if (e.Pliki().GRU.Istnieje() && !OdczytUdany(e, e.Pliki().GRU, e.Pliki().GRU.CzytajWszystkie(g))) g.clear();
  // A ribbed plate keeps the depth in its weight thickness.
  const bool zebrowana = e.Naglowek().RodzajPlyty == 1;
  const double wys = b.Grubosc >= 1 && static_cast<std::size_t>(b.Grubosc) <= g.size()
                         ? (zebrowana ? g[static_cast<std::size_t>(b.Grubosc) - 1].C : g[static_cast<std::size_t>(b.Grubosc) - 1].h)
                         : 0.0;
  auto liczbaM = [&e](double v) { return FormatujWartosc(e.Liczby, 0, 4, 4, v); };
  // The captions in the user's description language.
  auto opis = [&e](const char* fraza) { return CzytajOpisOpcji(e, fraza, "") + "="; };
  std::string t = b.Nazwa.Tekst() + ": " + opis("Wysokość") + liczbaM(wys) + "m/" + opis("Szerokość") +
                  liczbaM(b.Szerokosc / 100.0) + "m/" + opis("Półka") + liczbaM(b.SzerokoscPolki / 100.0) + "m";
  t += b.Szerokosc == b.SzerokoscPolki ? "/Tylko korekta skr." : b.ZlicowanaDolem ? "/Zlicowana dołem" : "/Zlicowana górą";
  c.Brush.Color = s.KolorTla;
  c.Font.Color = s.KolorNiebieski;
  c.TextOut(s.PoczatekRamkiX + 5, s.PoczatekRamkiY + 3, t);
}

BelkiPlytyOkna::BelkiPlytyOkna(Edytor& e, TFormDane& okno, ui::MenuItem& podmenu)
    : BelkaWPlycie(&okno.EdycjaGeometrii->PopupMenuPlyty, "BelkaWPlycie", "Belka w płycie"),
      BelkiPokaz(&okno.EdycjaGeometrii->PopupMenuPlyty, "BelkiPokaz", "Pokaż belki"),
      BelkaWPlaskim(&podmenu, "BelkaWPlaskim", "Nowa belka.."),
      UsunBelkiP(&podmenu, "UsunBelkiP", "Usuń wybrane miejsca"),
      BelkiPoKolei(&podmenu, "BelkiPoKolei", "Pokaż belki po kolei"),
      CzytajDaneB(&podmenu, "CzytajDaneB", "Czytaj dane belki"),
      PokazOdczytyB(&podmenu, "PokazOdczytyB", "Pokaż odczyty"),
      e_(e),
      okno_(okno) {
  for (ui::MenuItem* i : {&BelkaWPlycie, &BelkiPokaz, &BelkaWPlaskim, &UsunBelkiP, &BelkiPoKolei}) i->SetVisible(false);
  BelkiPoKolei.OnClick = [this](ui::Component*) { PoKolei(); };
  CzytajDaneB.OnClick = [this](ui::Component*) { OdczytBelek(); };
  PokazOdczytyB.OnClick = [this](ui::Component*) {
    PokazOdczytyB.SetChecked(!PokazOdczytyB.Checked());
    e_.Rysunek.PokazOdczytyBelek = PokazOdczytyB.Checked();
    okno_.Przerysuj();
  };
  BelkaWPlycie.OnClick = [this](ui::Component*) { NowaBelka(); };
  BelkaWPlaskim.OnClick = [this](ui::Component*) { NowaBelka(); };
  // The beam records are checked against the thicknesses and elements
  // before the beams are shown or read.
  BelkiPokaz.OnClick = [this](ui::Component*) {
    if (!BelkiPokaz.Checked()) SprawdzSzerokoscBelek(e_);
    Pokaz(!BelkiPokaz.Checked());
  };
  UsunBelkiP.OnClick = [this](ui::Component*) { UsunMiejscaBelek(); };
}

void BelkiPlytyOkna::Widocznosc(bool plyta, int liczba) {
  const bool sa = liczba > 0;
  BelkiPoKolei.SetVisible(plyta && liczba > 1);
  CzytajDaneB.SetVisible(plyta && sa);
  const auto& o = e_.Opisy.OdczytyRysunku;
  PokazOdczytyB.SetVisible(
      plyta && std::any_of(o.begin(), o.end(), [](const TOdczytRysunku& r) { return r.Rodzaj == kOdczytBelki; }));
  PokazOdczytyB.SetChecked(e_.Rysunek.PokazOdczytyBelek);
  BelkaWPlycie.SetVisible(plyta && !sa);
  BelkiPokaz.SetVisible(plyta && sa);
  // A read-out running: no new beam and no removal of places.
  const bool odczyt = e_.Edycja.TrybOdczytu;
  BelkaWPlaskim.SetVisible(plyta && sa && !odczyt);
  UsunBelkiP.SetVisible(plyta && sa && !odczyt);
  BelkiPokaz.SetChecked(e_.Obszary.BiezacaBelkaWPlycie != 0);
}

void BelkiPlytyOkna::Pokaz(bool pokaz) {
  BelkiPokaz.SetChecked(pokaz);
  // All beams are shown while the item is ticked.
  e_.Obszary.BiezacaBelkaWPlycie = pokaz ? -1 : 0;
  okno_.Przerysuj();
}

void BelkiPlytyOkna::NowaBelka() {
  okno_.KoniecTrybuEdycji(false, false);
  PoczatekNowejBelki(e_);
  bool ok = false, wiecej = false;
  {
    TFormDaneBel d(e_, e_.Obszary.BiezacaBelkaWPlycie, OknoBelki::Nowa);
    ListaBelek(e_.Obszary.BiezacaBelkaWPlycie);
    ok = okno_.EdycjaGeometrii->PokazDialog(d);
    wiecej = d.WiecejMozliwosci();
  }
  ListaBelek(0);
  if (ok) WyborMiejscBelki();
  else if (wiecej) SposobBelki();
  else okno_.Przerysuj();
}

void BelkiPlytyOkna::ListaBelek(int n) {
  if (!okno_.ListaWyboru) return;
  ListaWyboruOkna& l = *okno_.ListaWyboru;
  const std::vector<TBelkaWPlycie> belki = CzytajBelkiWPlycie(e_);
  if (n < 1 || belki.empty()) {
    l.Ukryj();
    return;
  }
  l.ListBoxWybor.Items().Clear();
  for (std::size_t j = 1; j <= belki.size(); ++j)
    l.ListBoxWybor.Items().Add(std::to_string(j) + "." + belki[j - 1].Nazwa.Tekst());
  l.UstawListeWyboru("Belki");
  // Shown for a single type too.
  l.PanelWybor.SetVisible(true);
  l.ListBoxWybor.SetItemIndex(std::min<int>(n, static_cast<int>(belki.size())) - 1);
}

void BelkiPlytyOkna::NowaBelkaWWyborze() {
  e_.Obszary.ZadawanieBelek = true;
  okno_.EdycjaGeometrii->UstawNowaWartosc("Nowa belka", [this] { NowaBelka(); });
}

void BelkiPlytyOkna::SposobBelki() {
  okno_.KoniecTrybuEdycji(false, false);
  if (okno_.ListaWyboru) okno_.ListaWyboru->PanelWybor.SetVisible(false);
  bool ok = false;
  {
    TFormBelka d(e_, true);
    ok = okno_.EdycjaGeometrii->PokazDialog(d);
  }
  if (!ok) {
    okno_.KoniecTrybuEdycji(true, true);
    return;
  }
  const TParametryBelki& b = e_.Obszary.Belka;
  // With more thickness groups than one the beam's group is the current.
  if (e_.LiczbaGrubosci > 1) e_.Przekroje.NumerGrubosci = b.Grubosc;
  if (b.Sposob == 3) BelkaNaOsi();
  else if (b.Sposob == 2) Krawedziowa();
  else if (b.Sposob == 0) PodzialPasma();
  else WyborMiejscBelki();
}

void BelkiPlytyOkna::Krawedziowa() {
  EdycjaOkna& g = *okno_.EdycjaGeometrii;
  if (e_.Obszary.Belka.OsProsta) {
    g.RozpocznijWyborDlaPolecenia("Wybierz krawędź", [this] {
      const std::vector<std::int32_t> krawedz = e_.ZbiorWyboru;
      e_.ZbiorWyboru.clear();
      if (BelkaKrawedziowa(e_, krawedz, nullptr) > 0) ZapiszMiejsca();
    }, false, true);
  } else {
    g.RozpocznijWyborTrzechWezlow("Wybierz krawędź", [this] {
      StanEdycji& s = e_.Edycja;
      if (s.PunktyWyboru.size() < 3) return;
      TPunkt3 luk[3];
      for (int i = 0; i < 3; ++i) luk[i] = {s.PunktyWyboru[i].x, s.PunktyWyboru[i].y, s.PunktyWyboru[i].z};
      WykonajWybor(e_);
      const std::vector<std::int32_t> krawedz = e_.ZbiorWyboru;
      s.PunktyWyboru.clear();
      e_.ZbiorWyboru.clear();
      if (BelkaKrawedziowa(e_, krawedz, luk) > 0) ZapiszMiejsca();
      okno_.EdycjaGeometrii->PoZmianie(e_);
    });
  }
  // Only the end nodes of the mesh's free edges are offered.
  if (e_.Rysunek.BrzegiPlaskich.empty()) ObliczRzutModelu(e_);
  std::vector<std::uint8_t>& maska = e_.Edycja.WezelDoWyboru;
  maska.assign(static_cast<std::size_t>(std::max(e_.LiczbaWezlow(), 0)), 0);
  for (const auto& [a, b] : e_.Rysunek.BrzegiPlaskich)
    for (std::int32_t w : {a, b})
      if (w >= 1 && static_cast<std::size_t>(w) <= maska.size()) maska[w - 1] = 1;
  NowaBelkaWWyborze();
  Pokaz(true);
}

void BelkiPlytyOkna::PodzialPasma() {
  okno_.EdycjaGeometrii->RozpocznijWyborPlaskichOsi(kPromptOsi, !e_.Obszary.Belka.OsProsta, [this] {
    const std::vector<std::int32_t> pasmo = PasmoZWyboru(e_);
    if (pasmo.size() < 2) return;
    // The strip's elements carry the beam before they are cut: both halves
    // of each keep its bytes.
    const std::vector<TElementPlaski> przed = e_.ElementyPlaskie;
    const TParametryBelki& b = e_.Obszary.Belka;
    NadajMaterialBelki(e_, pasmo);
    for (std::int32_t n : pasmo) {
      TElementPlaski& el = e_.ElementyPlaskie[n - 1];
      el.BelkaWPlycie = static_cast<std::uint8_t>(b.NumerBelki & 0xFF);
      if (b.SzerokoscPolki > 0 && b.NadajZnaczniki) {
        el.SzerokoscBelki = static_cast<std::uint8_t>(std::clamp(b.Szerokosc, 0, 255));
        el.SzerokoscPolki = static_cast<std::uint16_t>(std::clamp(b.SzerokoscPolki, 0, 65535));
        el.ZlicowanaDolem = b.ZlicowanaDolem ? 1 : 0;
      }
      if (b.NadajGrubosc) el.Grubosc = b.Grubosc;
    }
    WynikPodzialuPasma podzial;
    if (!PodzielPasmo(e_, pasmo, &podzial)) {
      e_.ElementyPlaskie = przed;
      return;
    }
    // The strip becomes exactly the web's width about the axis it was
    // picked along: the segment's, or the arc through the three picked
    // elements' centres. A window pick gives no axis.
    if (b.NadajZnaczniki) {
      const StanEdycji& s = e_.Edycja;
      const double polowa = b.Szerokosc / 200.0;
      if (s.Narzedzie == NarzedzieWyboru::Odcinek) WyrownajPasmoDoOsi(e_, podzial, polowa);
      else if (s.Narzedzie == NarzedzieWyboru::Luk && s.PunktyWyboru.size() >= 3) {
        auto p = [&](int i) { return TPunkt3{s.PunktyWyboru[i].x, s.PunktyWyboru[i].y, s.PunktyWyboru[i].z}; };
        WyrownajPasmoDoLuku(e_, podzial, p(0), p(1), p(2), polowa);
      }
    }
    obciazenia::PodzielObciazeniaKrawedzi(e_, podzial.Boki);
    ZapiszMiejsca();
  });
  NowaBelkaWWyborze();
  Pokaz(true);
}

void BelkiPlytyOkna::BelkaNaOsi() {
  EdycjaOkna& g = *okno_.EdycjaGeometrii;
  const std::uint8_t ksztalt = e_.Obszary.Belka.KsztaltOsi;
  if (ksztalt == 2) {
    // Three nodes give the arc; the pick along it the axis nodes.
    g.RozpocznijWyborTrzechWezlow(kPromptOsi, [this] {
      StanEdycji& s = e_.Edycja;
      if (s.PunktyWyboru.size() < 3) return;
      const std::int32_t p1 = s.PunktyWyboru[0].Numer, p2 = s.PunktyWyboru[1].Numer, p3 = s.PunktyWyboru[2].Numer;
      WykonajWybor(e_);
      if (e_.NumerKroku == 0) ZapamietajKrok(e_);
      const bool zrobiona = BelkaLukowa(e_, p1, p2, p3, e_.ZbiorWyboru) > 0;
      s.PunktyWyboru.clear();
      e_.ZbiorWyboru.clear();
      if (zrobiona) PoBelceNaOsi();
      okno_.EdycjaGeometrii->PoZmianie(e_);
    });
  } else if (ksztalt == 3) {
    // A ring about the picked centre.
    g.RozpocznijWyborDlaPolecenia(kPromptOsi, [this] {
      if (e_.ZbiorWyboru.empty()) return;
      const std::int32_t n = e_.ZbiorWyboru.front();
      e_.ZbiorWyboru.clear();
      if (n < 1 || n > e_.LiczbaWezlow()) return;
      if (e_.NumerKroku == 0) ZapamietajKrok(e_);
      const TWezel w = e_.WspolrzedneWezlow[n - 1];
      if (PierscienBelki(e_, {w.x, w.y, w.z}) > 0) PoBelceNaOsi();
    }, false, false);
  } else {
    // The axis nodes in their order along the segment.
    g.RozpocznijWyborDlaPolecenia(kPromptOsi, [this] {
      const std::vector<std::int32_t> os = e_.ZbiorWyboru;
      e_.ZbiorWyboru.clear();
      if (os.size() < 2) return;
      if (e_.NumerKroku == 0) ZapamietajKrok(e_);
      if (BelkaProsta(e_, os.front(), os.back(), nullptr, os) > 0) PoBelceNaOsi();
    }, false, true);
  }
  NowaBelkaWWyborze();
  Pokaz(true);
}

void BelkiPlytyOkna::PoBelceNaOsi() {
  okno_.PokazBrzegi.SetChecked(true);
  e_.Naglowek().PokazBrzegi = 1;
  e_.Rysunek.BrzegiPlaskich.clear();
  e_.Rysunek.NarozaPlaskich.clear();
  ZapiszPasmoBelki(e_);
  okno_.EdycjaGeometrii->PoZmianie(e_);
  Pokaz(true);
}

void BelkiPlytyOkna::PoKolei() {
  SprawdzSzerokoscBelek(e_);
  e_.Obszary.BiezacaBelkaWPlycie = 1;
  e_.Obszary.BelkiPoKolei = true;
  BelkiPoKolei.SetChecked(true);
  BelkiPokaz.SetChecked(true);
  okno_.Przerysuj();
  okno_.KoniecTrybuEdycji(false, false);
  {
    TFormDaneBel d(e_, 1, OknoBelki::PoKolei);
    d.Rysuj = [this] { okno_.Przerysuj(); };
    d.NaLiscie = [this](int n) { ListaBelek(n); };
    ListaBelek(1);
    d.ShowModal();
  }
  ListaBelek(0);
  BelkiPoKolei.SetChecked(false);
  BelkiPokaz.SetChecked(false);
  e_.Obszary.BelkiPoKolei = false;
  e_.Obszary.BiezacaBelkaWPlycie = 0;
  okno_.KoniecTrybuEdycji(true, true);
  okno_.Przerysuj();
}

void BelkiPlytyOkna::OdczytBelek() {
  TOpcjeOdczytuBelek& o = e_.Obszary.OpcjeOdczytuBelek;
  SprawdzSzerokoscBelek(e_);
  Pokaz(true);
  if (okno_.SpeedButtonMenu.Down() && !o.NiePytaj) {
    okno_.KoniecTrybuEdycji(false, false);
    TFormCzytajBelki d(o);
    if (!okno_.EdycjaGeometrii->PokazDialog(d)) return;
  } else if (o.NiePytaj) {
    // Not asked this time: the labels keep to the number, and the dialog
    // is offered again at the next start.
    o.BezOpisu = o.BezWysokosci = o.BezSzerokosci = o.BezPolki = o.BezLica = true;
    o.NiePytaj = false;
  }
  e_.Rysunek.PokazOdczytyBelek = true;
  PokazOdczytyB.SetChecked(true);
  okno_.EdycjaGeometrii->RozpocznijOdczyt("Odczyt parametrów belki", [this] {
    const auto rozne = OdczytyRoznychWartosci(e_, EdycjaOkna::WybranePlaskie(e_), [this](std::int32_t n) {
      const TElementPlaski& el = e_.ElementyPlaskie[n - 1];
      return KluczWartosci({double(el.BelkaWPlycie), double(el.SzerokoscBelki), double(el.SzerokoscPolki),
                            double(el.ZlicowanaDolem)});
    });
    for (std::int32_t n : rozne) {
      const TElementPlaski& el = e_.ElementyPlaskie[n - 1];
      if (!ElementBelki(el) || el.BelkaWPlycie == 0) continue;
      TOdczytRysunku r{};
      r.Rodzaj = kOdczytBelki;
      r.Numer = n;
      e_.Opisy.OdczytyRysunku.push_back(r);
    }
    e_.ZbiorWyboru.clear();
    okno_.Przerysuj();
  });
  e_.DoWyboruPlaskie.assign(e_.ElementyPlaskie.size(), 0);
  for (std::size_t i = 0; i < e_.ElementyPlaskie.size(); ++i) e_.DoWyboruPlaskie[i] = ElementBelki(e_.ElementyPlaskie[i]);
  okno_.Przerysuj();
}

void BelkiPlytyOkna::WyborMiejscBelki() {
  EdycjaOkna& g = *okno_.EdycjaGeometrii;
  const std::uint8_t ksztalt = e_.Obszary.Belka.KsztaltOsi;
  if (ksztalt == 1) {
    // The axis nodes in their order along the segment.
    g.RozpocznijWyborDlaPolecenia(kPromptOsi, [this] {
      if (KorektaSzerokosci(e_, e_.ZbiorWyboru, nullptr)) ZapiszMiejsca();
    }, false, true);
  } else if (ksztalt == 2) {
    // The three picked nodes give the circle; the pick along it the axis
    // nodes; the next three points start anew.
    g.RozpocznijWyborTrzechWezlow(kPromptOsi, [this] {
      StanEdycji& s = e_.Edycja;
      TPunkt3 luk[3];
      for (int i = 0; i < 3 && i < static_cast<int>(s.PunktyWyboru.size()); ++i)
        luk[i] = {s.PunktyWyboru[i].x, s.PunktyWyboru[i].y, s.PunktyWyboru[i].z};
      WykonajWybor(e_);
      if (s.PunktyWyboru.size() >= 3 && KorektaSzerokosci(e_, e_.ZbiorWyboru, luk)) ZapiszMiejsca();
      s.PunktyWyboru.clear();
      e_.ZbiorWyboru.clear();
      okno_.EdycjaGeometrii->PoZmianie(e_);
    });
  } else {
    g.RozpocznijWyborPretow(kPromptElementow, [this] {
      if (ZaznaczElementyBelki(e_, EdycjaOkna::WybranePlaskie(e_))) ZapiszMiejsca();
    });
    e_.DoWyboruPlaskie.assign(e_.ElementyPlaskie.size(), 1);
  }
  NowaBelkaWWyborze();
  Pokaz(true);
}

void BelkiPlytyOkna::UsunMiejscaBelek() {
  e_.Obszary.BiezacaBelkaWPlycie = -1;
  if (std::none_of(e_.ElementyPlaskie.begin(), e_.ElementyPlaskie.end(), ElementBelki)) {
    // No beam element left: the types go with the file.
    if (e_.Pliki().BLP.Istnieje()) UsunWszystkieBelkiWPlycie(e_);
    okno_.Przerysuj();
    return;
  }
  okno_.EdycjaGeometrii->RozpocznijWyborPretow(kPromptElementow, [this] {
    const std::vector<std::int32_t> wybrane = EdycjaOkna::WybranePlaskie(e_);
    if (wybrane.empty()) return;
    for (std::int32_t n : wybrane) {
      TElementPlaski& el = e_.ElementyPlaskie[n - 1];
      el.SzerokoscPolki = 0, el.SzerokoscBelki = 0, el.ZlicowanaDolem = 0, el.BelkaWPlycie = 0;
      if (static_cast<std::size_t>(n) <= e_.DoWyboruPlaskie.size()) e_.DoWyboruPlaskie[n - 1] = 0;
    }
    e_.Naglowek().ModelZmieniony = 1;
    if (std::none_of(e_.ElementyPlaskie.begin(), e_.ElementyPlaskie.end(), ElementBelki)) {
      UsunWszystkieBelkiWPlycie(e_);
      ZapiszMiejsca();
      okno_.KoniecTrybuEdycji(true, true);
      return;
    }
    UsunZbedneBelkiWPlycie(e_);
    ZapiszMiejsca();
  });
  e_.DoWyboruPlaskie.assign(e_.ElementyPlaskie.size(), 0);
  for (std::size_t i = 0; i < e_.ElementyPlaskie.size(); ++i) e_.DoWyboruPlaskie[i] = ElementBelki(e_.ElementyPlaskie[i]);
  BelkiPokaz.SetChecked(true);
  okno_.Przerysuj();
}

void BelkiPlytyOkna::ZapiszMiejsca() {
  e_.Naglowek().ModelZmieniony = 1;
  ZapiszPlaskie(e_);
  ZapiszWezly(e_);
  ZapiszNaglowekZadania(e_);
  ZapamietajKrok(e_);
  okno_.EdycjaGeometrii->PoZmianie(e_);
}

namespace {

const ui::FormRegistration kRejestracjaOdczytuBelek{"Tobrin6", "TFormCzytajBelki", [] {
  return ui::MakeSample<TOpcjeOdczytuBelek>(
      [](TOpcjeOdczytuBelek& o) { return std::make_unique<TFormCzytajBelki>(o); });
}};

}  // namespace

}  // namespace qd6::edytor
