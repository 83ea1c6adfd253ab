// Member design from the results window: the "Wymiar" button's dispatch to
// steel, timber or RC design by the material of the shown fragment, the
// steel and timber design menus, the pick of a member on the picture and
// the design run on the picked bars, the member result window of timber,
// the deletion of the design data, and the design labels on the bars.
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <set>

#include "komunikaty/komunikat_sufler.h"
#include "common/rekordy_podpor.h"
#include "common/rodzaj_obliczen.h"
#include "common/rejestr.h"
#include "common/liczby.h"
#include "results/czytanie_zadania.h"
#include "results/design/drewno/drewno_dane.h"
#include "results/design/drewno/drewno_dialogi.h"
#include "results/design/drewno/drewno_element.h"
#include "results/design/drewno/drewno_rekordy.h"
#include "results/design/drewno/drewno_tryb.h"
#include "results/design/stal/stal_element.h"
#include "results/design/stal/stal_forma_male.h"
#include "results/design/stal/stal_forma_wynik.h"
#include "results/design/stal/stal_wytrzymalosci.h"
#include "results/design/wymiarowanie/wymiarowanie_wspolne.h"
#include "results/design/zelbet_plyt/zelbet_plyt_dyspozycja.h"
#include "results/design/zelbet_plyt/zelbet_plyt_lista.h"
#include "results/design/zelbet_plyt/zelbet_plyt_polecenie.h"
#include "results/dialogi/lista_atrybutow.h"
#include "results/zestaw_okien/otoczenie_dialogow.h"
#include "results/dialogi/wariant_dodany.h"
#include "results/listy/lista_nosnosci.h"
#include "results/listy/listy_obciazen_wymiaru.h"
#include "results/listy/raporty_obliczen.h"
#include "results/listy/okno_listy.h"
#include "results/okno/okno_zestawienia.h"
#include "results/listy/otwieracze.h"
#include "results/odswiezanie.h"
#include "results/okno/fragmenty/fragmenty_okna.h"
#include "results/okno/okno_wynikow.h"
#include "results/okno/grunt/fundamenty_okna.h"
#include "results/okno/zelbet/miejsca_zelbetu_okna.h"
#include "results/okno/wymiarowanie/stal_drewno_okna.h"
#include "results/okno/prety/prety_okna.h"
#include "results/okno/warianty/warianty_okna.h"
#include "results/rysunki/wydruk.h"
#include "results/rysunki/malarze.h"
#include "results/rysunki/warstwa_stali.h"
#include "results/warstwy.h"
#include "results/widok.h"
#include "platform/pliki.h"
#include "ui/dialogi.h"

namespace qd6::wyniki {

namespace {

// Kinds of material of .MAT byte 123 that member design tells apart.
constexpr TRodzajMaterialu RodzajStal = TRodzajMaterialu::Stal, RodzajDrewno = TRodzajMaterialu::Drewno;
bool BetonZbrojony(TRodzajMaterialu k) { return BetonWymiarowany(k); }
bool BetonNiewymiarowany(TRodzajMaterialu k) { return JestBetonem(k) && !BetonWymiarowany(k); }

// The material of bar or plane element record r: its second one while the
// second bars are shown.
template <class R>
std::uint8_t MaterialElementu(const R& r, bool drugie) {
  return drugie && r.Material2 > 0 ? r.Material2 : r.Material;
}

// Distance of point p from the segment a-b, in pixels.
double OdlegloscOdOdcinka(ui::TPoint p, ui::TPoint a, ui::TPoint b) {
  const double dx = b.X - a.X, dy = b.Y - a.Y, l2 = dx * dx + dy * dy;
  double t = l2 > 0 ? ((p.X - a.X) * dx + (p.Y - a.Y) * dy) / l2 : 0;
  t = std::clamp(t, 0.0, 1.0);
  return std::hypot(p.X - (a.X + t * dx), p.Y - (a.Y + t * dy));
}

// The shown bar nearest to the screen point, within a few pixels; 0 none.
std::int32_t PretPrzyPunkcie(const Wyniki& w, int x, int y) {
  const auto& P = w.Rysunek.PunktyEkranu;
  std::int32_t najblizszy = 0;
  double najmniejsza = 6;
  for (std::size_t i = 0; i < w.ElementyPretowe.size(); ++i) {
    const TPret& p = w.ElementyPretowe[i];
    const std::int32_t n = static_cast<std::int32_t>(i + 1);
    if (p.Wezel1 <= 0 || p.Wezel2 <= 0 || p.Wezel1 > static_cast<std::int32_t>(P.size()) ||
        p.Wezel2 > static_cast<std::int32_t>(P.size()) || !PretWidoczny(w, n))
      continue;
    const double d = OdlegloscOdOdcinka({x, y}, P[p.Wezel1 - 1], P[p.Wezel2 - 1]);
    if (d <= najmniejsza) {
      najmniejsza = d;
      najblizszy = n;
    }
  }
  return najblizszy;
}

std::string OgolnyWymiarowanieOkna(const Wyniki& w, double v) { return FormatujWartosc(w.Liczby, 0, 4, 2, v); }
std::string Staly0(const Wyniki& w, double v) { return FormatujWartosc(w.Liczby, 2, 2, 0, v); }

// The lines of the steel design label of bar n (record of the code in force).
void LinieOpisuStali(Wyniki& w, std::int32_t n, const std::array<bool, 8>& o) {
  const TStanStali& s = w.Stal;
  const std::size_t i = static_cast<std::size_t>(n - 1);
  auto linia = [&](const std::string& t) { DodajLinieEtykiety(w, t); };
  // The texts of the drawing pass through its translation for printouts.
  auto T = [&w](const std::string& t) { return TlumaczTekst(w, t); };
  if (s.NormaStaliEN) {
    if (i >= s.DaneStaliEN.size()) return;
    const TDaneStaliEN& r = s.DaneStaliEN[i];
    if (o[0]) linia(r.Klasa != 0 ? T("Klasa") + " " + std::to_string(std::max(r.KlasaN, r.Klasa)) : T("Bez klasy"));
    if (o[1] && (r.KlasaN == 4 || r.Klasa == 4)) {
      const std::string z = r.RozstawZeber.Tekst();
      linia(z == "0" ? "Bez żeber" : T("Żebra co") + ":" + z + " m");
    }
    if (o[2]) {
      if (r.Gatunek == 8) {
        linia(r.Opis.Tekst());
        linia("f=" + r.Fy.Tekst() + "/" + r.Fu.Tekst() + " MPa");
      } else {
        linia(r.Gatunek >= 1 && r.Gatunek <= 7 ? NazwaGatunkuStaliEN(s, r.Gatunek, n) : "");
      }
      linia(r.RezerwaPlastyczna ? "Rezerwa pl." : "Bez rezerwy pl.");
    }
    if (o[4]) {
      if (r.ZimnoGiety) linia(T("Zimnowalcowany"));
      if (r.Spawanie) linia(T("Spawany"));
    }
    if (o[5]) {
      const std::string t = r.Oslabienie.Tekst();
      linia(t.empty() ? T("Bez osłabienia") : T("Osłabienie") + " " + t + "%");
    }
    if (o[6]) {
      const std::string t = r.DlugoscZwichrzenia.Tekst();
      if (t == "-1")
        linia(T("Bez zwich."));
      else if (!t.empty())
        linia(T("Dł.zwich.") + t + " m");
    }
    if (o[7]) linia("L/" + r.Ugiecie.Tekst());
    return;
  }
  if (i >= s.DaneStaliPN.size()) return;
  const TDaneStaliPN& r = s.DaneStaliPN[i];
  if (o[0]) linia(r.Klasa != 0 ? T("Klasa") + " " + std::to_string(std::max(r.KlasaN, r.Klasa)) : T("Bez klasy"));
  if (o[1] && (r.KlasaN == 4 || r.Klasa == 4)) linia(T("Żebra co") + ":" + FormatujWartosc(w.Liczby, 0, 4, 2, std::fabs(r.RozstawZeber)) + "m");
  if (o[2]) {
    linia(r.Gatunek >= 1 && r.Gatunek <= 28 ? NazwaGatunkuStali(w, s, r.Gatunek, n) : "");
    linia(r.RezerwaPlastyczna ? "Rezerwa pl." : "Bez rezerwy pl.");
  }
  if (o[4]) {
    if (r.ZimnoGiety) linia(T("Zimnowalcowany"));
    if (r.Spawanie) linia(T("Spawany"));
  }
  if (o[5]) linia(r.Oslabienie != 0 ? T("Osłabienie") + " " + Staly0(w, r.Oslabienie) + "%" : T("Bez osłabienia"));
  if (o[6]) {
    if (r.DlugoscZwichrzenia >= 0)
      linia(T("Dł.zwich.") + Staly0(w, r.DlugoscZwichrzenia) + "m");
    else if (r.DlugoscZwichrzenia == -1)
      linia(T("Bez zwich."));
  }
  if (o[7]) linia("L/" + std::to_string(r.Ugiecie));
}

// The lines of the timber design label of bar n.
void LinieOpisuDrewna(Wyniki& w, std::int32_t n, const std::array<bool, 6>& o) {
  const auto& dane = w.Drewno.DaneDrewna;
  const std::size_t i = static_cast<std::size_t>(n - 1);
  if (i >= dane.size()) return;
  const TDaneDrewna& d = dane[i];
  auto nazwa = [](int k) {
    const TKlasaDrewna* kl = KlasaDrewna(k);
    return std::string(kl ? kl->Nazwa : "");
  };
  auto linia = [&](const std::string& t) { DodajLinieEtykiety(w, t); };
  // The texts of the drawing pass through its translation for printouts.
  auto T = [&w](const std::string& t) { return TlumaczTekst(w, t); };
  if (o[1]) {
    std::string t = nazwa(d.KlasaCzesci1);
    if (d.KlasaCzesci2 > 0) t += "/" + nazwa(d.KlasaCzesci2);
    if (d.KlasaCzesci3 > 0) t += "/" + nazwa(d.KlasaCzesci3);
    linia(t.substr(0, 30));
  }
  if (o[2]) linia(d.Oslabienie != 0 ? T("Osłabienie") + ":" + OgolnyWymiarowanieOkna(w, d.Oslabienie) + "%" : T("Bez osłabienia"));
  if (o[0] && d.DlugoscKonstrukcyjna > 0) linia(T("Dł.konstr.") + "=" + OgolnyWymiarowanieOkna(w, d.DlugoscKonstrukcyjna) + "m");
  if (o[3] && d.DlugoscZwichrzenia >= 0)
    linia(d.DlugoscZwichrzenia != 0 ? T("Dł.zwich.") + Staly0(w, d.DlugoscZwichrzenia) + "m" : T("Bez zwich."));
  if (o[4]) linia("L/" + std::to_string(d.UgiecieGraniczne));
  if (o[5] && d.ObiektStary) linia(T("Stary obiekt"));
}

// The labels of the design data of the picked places of kind `rodzaj`
// (steel classes or timber data) at the middle points of their shown bars,
// in yellow boxes.
void RysujOpisyPretow(Wyniki& w, const MenuWymiarowania& m, ui::Canvas& c, int szerokosc, int wysokosc,
                      RodzajMiejsca rodzaj) {
  auto& miejsca = w.Rysunek.MiejscaOdczytu;
  if (std::none_of(miejsca.begin(), miejsca.end(), [rodzaj](const TMiejsceOdczytu& o) { return o.Rodzaj == rodzaj; }))
    return;
  c.Pen.Mode = ui::pmCopy;
  // Without any timber option chosen yet every line is written.
  std::array<bool, 6> opcjeDrewna = w.Drewno.OpcjeOdczytuDanych;
  if (std::none_of(opcjeDrewna.begin(), opcjeDrewna.end(), [](bool b) { return b; })) opcjeDrewna.fill(true);
  for (TMiejsceOdczytu& o : miejsca) {
    if (o.Rodzaj != rodzaj || o.Element <= 0 || !PretWidoczny(w, o.Element) ||
        o.Element > static_cast<std::int32_t>(w.Rysunek.SrodkiPretowEkranu.size()))
      continue;
    w.Rysunek.LinieEtykiety.clear();
    if (rodzaj == OdczytKlasStali)
      LinieOpisuStali(w, o.Element, m.OpcjeOpisowStali);
    else
      LinieOpisuDrewna(w, o.Element, opcjeDrewna);
    if (!w.Rysunek.LinieEtykiety.empty())
      RysujEtykiete(w, c, szerokosc, wysokosc, 1, w.Rysunek.SrodkiPretowEkranu[o.Element - 1], o, ui::clYellow);
  }
  w.Rysunek.LinieEtykiety.clear();
}

}  // namespace

// The shown bar nearest to the screen point (the picks of other files).
std::int32_t PretWskazany(const Wyniki& w, int x, int y) { return PretPrzyPunkcie(w, x, y); }

// ---- the links and the menus ----

namespace {

void PolaczMenuStali(TFormWyniki& f);
void PolaczMenuDrewna(TFormWyniki& f);
void PolaczMenuZelbetu(TFormWyniki& f);
void PolaczOknoStali(TFormWyniki& f, TOknoStali& os);
void PolaczOknoDrewna(TFormWyniki& f, TOknoDrewna& od, const TOknoStali& os);

}  // namespace

void TFormWyniki::PolaczWymiarowanie() {
  MenuWymiarowania& m = MenuWym;
  SpeedButtonWymiar.OnClick = [this](ui::Component*) { SpeedButtonWymiarClick(); };
  for (ui::MenuItem* p : {&m.TylkoScisSt, &m.TylkoRozSt, &m.AllPretySt, &m.TylkoScisDr, &m.TylkoRozDr, &m.AllPretyDr})
    p->SetRadioItem(true), p->SetGroupIndex(4);
  PolaczMenuStali(*this);
  PolaczMenuDrewna(*this);
  PolaczMenuZelbetu(*this);
  PolaczMenuWyboruWymiarowania();
  Wyniki& w = w_;
  // The painter draws the design data labels in their place among the
  // read-outs, on the screen and on paper alike.
  w.Okno.OpisyStali = [this](ui::Canvas& c, int szerokosc, int wysokosc) {
    if (MenuWym.PokazOdczytKlasy.Checked()) RysujOpisyPretow(w_, MenuWym, c, szerokosc, wysokosc, OdczytKlasStali);
  };
  w.Okno.OpisyDrewna = [this](ui::Canvas& c, int szerokosc, int wysokosc) {
    if (MenuWym.PokazOdczytyDr.Checked()) RysujOpisyPretow(w_, MenuWym, c, szerokosc, wysokosc, OdczytDrewna);
  };
  PolaczOknoStali(*this, w.Stal.Okno);
  PolaczOknoDrewna(*this, w.Drewno.Okno, w.Stal.Okno);
  Wymiarowanie->PolaczWarstweStali();
}

// "Wymiar": the one entry to member design. A PN-B task with RC design
// data says so first; a plate without RC design data loses the data of
// its beams, which belong to those sets. The design is then chosen from
// the model, the open design layer and the remembered choice, or offered
// in the design menu.
void TFormWyniki::SpeedButtonWymiarClick() {
  Wyniki& w = w_;
  TNaglowekZadania& h = w.NaglowekZadania;
  const TypModeluZadania typ = w.TypModelu();
  MenuWymiarowania& m = MenuWym;
  SpeedButtonUgiecia.GetFont().Color = ui::clBlue;
  SpeedButtonReakcje.GetFont().Color = ui::clBlue;
  SpeedButtonWymiar.GetFont().Color = ui::clPurple;
  const bool zbo = w.Plik("ZBO", 1).Istnieje();
  if (h.KodBetonu == 0 && zbo) Komunikat(w, "INFORMACJA", "Wymiarowanie żelbetu wg PN-B", "", "OK");
  if (typ == TypModeluZadania::Plyta && !zbo)
    for (const char* ext : {"ZBB", "ZBD"})
      if (w.Plik(ext, 1).Istnieje() && !UsunPlik(w, w.Plik(ext, 1))) return;
  PunktMenu = Mysz();
  // The design works on the undeformed model.
  const bool ugiety = w.Warstwa.ModelUgiety;
  w.Warstwa.Ugiecia = w.Warstwa.ModelUgiety = false;
  if (ugiety) {
    OdswiezWidok(w);
    PaintBoxSzkicPaint();
  }
  w.Warstwa.MomentyPlyt = w.Warstwa.SilyPoprzeczne = w.Warstwa.NaprezeniaPowierzchni = false;
  w.Warstwa.Reakcje = w.Warstwa.Podloze = false;

  // What the shown fragment holds.
  std::int32_t prety = 0, plaskie = 0;
  for (std::int32_t i = 1; i <= static_cast<std::int32_t>(w.ElementyPretowe.size()); ++i) prety += PretWidoczny(w, i);
  for (std::int32_t i = 1; i <= static_cast<std::int32_t>(w.ElementyPlaskie.size()); ++i)
    plaskie += ElementPlaskiWidoczny(w, i);
  SpeedButtonOdpory.GetFont().Color = ui::clBlue;
  UpDownNrWar.SetVisible(false);
  LabelNrWar.SetVisible(false);
  m.TarczeZbr.SetVisible(typ == TypModeluZadania::Tarcza);
  m.PlytyZbr.SetVisible(typ == TypModeluZadania::Plyta);
  m.PowZbr.SetVisible(false);
  if (typ == TypModeluZadania::Powloka && plaskie > 0) {
    std::vector<TMaterial> mat;
    const PlikZadania plik = w.Plik("MAT", sizeof(TMaterial));
    if (plik.Istnieje() && !OdczytUdany(w, plik, plik.CzytajWszystkie(mat))) return;
    const auto beton = std::find_if(mat.begin(), mat.end(), [](const TMaterial& t) { return t.Rodzaj == TRodzajMaterialu::Stal; });
    if (beton != mat.end()) {
      m.PowZbr.SetCaption("Projektowanie powłoki");
      if (beton->Norma.Tekst().find("PN-EN") != std::string::npos) h.KodBetonu = 1;
    }
    m.PowZbr.SetVisible(true);
  }
  m.PretyZbr.SetVisible(prety > 0);
  // Footing places are marked in the supports.
  std::vector<TPodpora> podpory;
  const PlikZadania pod = w.Plik("POD", sizeof(TPodpora));
  if (pod.Istnieje() && !OdczytUdany(w, pod, pod.CzytajWszystkie(podpory))) return;
  m.UsunMiejscaStop.SetVisible(
      std::any_of(podpory.begin(), podpory.end(), [](const TPodpora& p) { return p.Wezly[3] < 0; }));
  // The places of strip footings and of walls: an empty file goes.
  auto miejsca = [&w](const char* ext, ui::MenuItem& pokaz, ui::MenuItem& usun) {
    PlikZadania plik = w.Plik(ext, 4);
    if (plik.Istnieje() && plik.LiczbaRekordow() == 0) (void)UsunPlik(w, plik);  // its message is shown
    pokaz.SetVisible(plik.Istnieje());
    usun.SetVisible(pokaz.Visible() && pokaz.Checked());
  };
  miejsca("SSC", m.PokazMiejscaLaw, m.UsunMiejscaLaw);
  miejsca("SSS", m.PokazMiejscaScian, m.UsunMiejscaScian);

  if (RodzajObliczen(h) == RodzajObliczenZadania::PlytaZarysowana) {
    WymiarujWybrane();
    return;
  }
  // An open steel or timber layer goes on with its design.
  if (w.Warstwa.KlasyStali) {
    Wymiarowanie->WejdzWTrybStali();
    return;
  }
  if (w.Warstwa.Drewno) {
    Wymiarowanie->WejdzWTrybDrewna();
    return;
  }
  // The beams of a plate are offered with the full menu once a beam place
  // is stored; the columns of an EN plate whenever a column support type
  // exists. With the full menu a point support at a shown node offers the
  // footing hand-off, a wall-line support the strip-footing and wall ones.
  for (ui::MenuItem* p : {&m.WymBelki, &m.WymSlupa, &m.StopyZbr, &m.LawyZbr, &m.ScianyZbr}) p->SetVisible(false);
  m.DlaBelki = false;
  if (SpeedButtonMenu.Down())
    for (const TPodpora& p : podpory) {
      if (p.Wezel < 1 || static_cast<std::size_t>(p.Wezel) >= w.IndeksyWezlow.size()) continue;
      const std::int32_t poz = w.IndeksyWezlow[static_cast<std::size_t>(p.Wezel)];
      if (poz < 1 || static_cast<std::size_t>(poz) > w.WidoczneWezly.size() || w.WidoczneWezly[poz - 1u] == 0) continue;
      (p.Scienna != 0 ? m.LawyZbr : m.StopyZbr).SetVisible(true);
    }
  m.ScianyZbr.SetVisible(m.LawyZbr.Visible());
  if (SpeedButtonMenu.Down() && typ == TypModeluZadania::Plyta) {
    std::vector<TZbrojenieBelki> zbb;
    const PlikZadania plik = w.Plik("ZBB", sizeof(TZbrojenieBelki));
    if (plik.Istnieje() && plik.CzytajWszystkie(zbb) == StanPliku::Ok)
      m.WymBelki.SetVisible(std::any_of(zbb.begin(), zbb.end(), [](const TZbrojenieBelki& r) { return r.WezelSlupa == 0; }));
  }
  // Columns under an EN plate are designed here.
  if (typ == TypModeluZadania::Plyta && h.KodBetonu != 0) {
    std::vector<TTypPodpory> typy;
    const PlikZadania ptyp = w.Plik("TYP", sizeof(TTypPodpory));
    if (ptyp.Istnieje() && ptyp.CzytajWszystkie(typy) == StanPliku::Ok)
      m.WymSlupa.SetVisible(std::any_of(typy.begin(), typy.end(), [](const TTypPodpory& t) { return t.Rodzaj == TRodzajPodpory::Slup; }));
  }
  if (w.Warstwa.StalPowlok) {
    Wymiarowanie->WymiarujStalPow();
    return;
  }
  m.PamietajWybor.SetVisible(m.WymBelki.Visible() || m.WymSlupa.Visible() || m.StopyZbr.Visible() ||
                             m.LawyZbr.Visible());
  if ((h.KodBetonu == 0 && w.LiczbaPlaskich() > 0) ||
      (w.Menu.UkladOsiEN && !m.StopyZbr.Visible() && !m.LawyZbr.Visible())) {
    WymiarujWybrane();
    return;
  }
  if (typ != TypModeluZadania::Plyta || m.PamietajWybor.Visible()) {
    WykonajZapamietanyWybor();
    return;
  }
  WymiarujWybrane();
}

namespace {


// The steel items of the design menu: assumptions, the member design, the bar filters, the class read-out and the
// deletion of steel data.
void PolaczMenuStali(TFormWyniki& f) {
  MenuWymiarowania& m = f.MenuWym;
  m.Zaoenia1.OnClick = [&f](ui::Component*) {
    bool anulowano = false;
    ZalozeniaStali(f.w_, anulowano);
    if (!anulowano) f.PaintBoxSzkicPaint();
  };
  m.WymiarSt.OnClick = [&f](ui::Component*) {
    if (f.w_.Sufler.PokazSuflera) PokazOpisHasla(f.w_.Sufler, 1, "Stal/Wybór miejsca");
    WymiarujElementStalowy(f.w_);
    f.ZacznijWyborWymiarowania(WyborWymiarowania::ElementStali, f.w_.Stal.StatusWyboru);
    // Along a segment of nodes in beams, frames, grillages and shells, by a
    // window in trusses; a click on a bar adds it too.
    f.Wymiarowanie->WyborListyNosnosci();
  };
  auto filtrStali = [&f](ui::MenuItem& p, bool TMenuStali::*pole) {
    p.OnClick = [&f, &p, pole](ui::Component*) {
      TMenuStali& s = f.w_.Stal.Menu;
      s.TylkoScisSt = s.TylkoRozSt = s.AllPretySt = false;
      s.*pole = true;
      p.SetChecked(true);
      f.PaintBoxSzkicPaint();
      f.MenuWym.PopupMenuStal.Popup(f.PunktMenu.X, f.PunktMenu.Y);
    };
  };
  filtrStali(m.TylkoScisSt, &TMenuStali::TylkoScisSt);
  filtrStali(m.TylkoRozSt, &TMenuStali::TylkoRozSt);
  filtrStali(m.AllPretySt, &TMenuStali::AllPretySt);
  m.OdczytKlasySt.OnClick = [&f](ui::Component*) {
    Wyniki& w = f.w_;
    auto& miejsca = w.Rysunek.MiejscaOdczytu;
    const bool sa = std::any_of(miejsca.begin(), miejsca.end(),
                                [](const TMiejsceOdczytu& o) { return o.Rodzaj == RodzajOdczytuNosnosci; });
    auto usun = [&miejsca] {
      miejsca.erase(std::remove_if(miejsca.begin(), miejsca.end(),
                                   [](const TMiejsceOdczytu& o) { return o.Rodzaj == RodzajOdczytuNosnosci; }),
                    miejsca.end());
    };
    if (!OdczytDanychStali(w, f.MenuWym.OpcjeOpisowStali, sa, usun)) return;
    f.ZacznijWyborWymiarowania(WyborWymiarowania::KlasyStali, "Odczyt klasy przekroju - wybierz pręty");
    f.Wymiarowanie->WyborListyNosnosci();
  };
  m.PokazOdczytKlasy.OnClick = [&f](ui::Component*) {
    f.MenuWym.PokazOdczytKlasy.SetChecked(!f.MenuWym.PokazOdczytKlasy.Checked());
    f.PaintBoxSzkicPaint();
  };
  m.UsunDaneWymSt.OnClick = [&f](ui::Component*) { f.Wymiarowanie->UsunDaneStali(); };
  m.UsunSTX.OnClick = [&f](ui::Component*) {
    Wyniki& w = f.w_;
    const std::string plik = w.NazwaZadania + ".STX";
    if (Komunikat(w, "PYTANIE", "Usunąć plik z przekrojami do zmiany?", plik, "Tak", "Nie")) static_cast<void>(UsunPlik(w, w.Plik("STX", 1)));  // its message is shown
  };
}

// The timber items of the design menu: assumptions, the member design, second bars, the filters, the data read-out
// and the deletion of timber data.
void PolaczMenuDrewna(TFormWyniki& f) {
  MenuWymiarowania& m = f.MenuWym;
  m.ZalozeniaDr.OnClick = [&f](ui::Component*) {
    if (!ZalozeniaDrewnaDialog(f.w_)) return;
    f.OdswiezWariant();
    (void)PrzygotujPokazWynikow(f.w_);  // the read-outs are reset either way
    f.PaintBoxSzkicPaint();
  };
  m.WymiarElemDr.OnClick = [&f](ui::Component*) {
    if (f.w_.Sufler.PokazSuflera) PokazOpisHasla(f.w_.Sufler, 1, "Drewno/Wybór miejsca");
    // The member pick itself has its own prompter entry.
    if (f.w_.Sufler.PokazSuflera) PokazOpisHasla(f.w_.Sufler, 1, "Wymiarowanie elementu drewnianego");
    f.ZacznijWyborWymiarowania(WyborWymiarowania::ElementDrewna, "Wymiarowanie elementu - wybierz miejsca");
    // Along a segment of nodes in frames and shells, by a window in the
    // other models; a click on a bar adds it too.
    f.Wymiarowanie->WyborListyNosnosci();
  };
  m.DrugieDr.OnClick = [&f](ui::Component*) {
    const bool drugie = !f.Prety->DrugieSW.Checked();
    f.Prety->DrugieSW.SetChecked(drugie);
    f.MenuWym.DrugieDr.SetChecked(drugie);
    f.w_.Menu.DrugiePrety = drugie;
    f.MenuWym.ZalozeniaDr.Click();
  };
  auto filtrDrewna = [&f](ui::MenuItem& p, bool TPokazDrewna::*pole) {
    p.OnClick = [&f, &p, pole](ui::Component*) {
      TPokazDrewna& s = f.w_.Drewno.Pokaz;
      s.TylkoScisDr = s.TylkoRozDr = s.AllPretyDr = false;
      s.*pole = true;
      p.SetChecked(true);
      f.PaintBoxSzkicPaint();
      f.MenuWym.PopupMenuDrewno.Popup(f.PunktMenu.X, f.PunktMenu.Y);
    };
  };
  filtrDrewna(m.TylkoScisDr, &TPokazDrewna::TylkoScisDr);
  filtrDrewna(m.TylkoRozDr, &TPokazDrewna::TylkoRozDr);
  filtrDrewna(m.AllPretyDr, &TPokazDrewna::AllPretyDr);
  m.OdczytDanychDr.OnClick = [&f](ui::Component*) {
    Wyniki& w = f.w_;
    const bool sa = std::any_of(w.Rysunek.MiejscaOdczytu.begin(), w.Rysunek.MiejscaOdczytu.end(),
                                [](const TMiejsceOdczytu& o) { return o.Rodzaj == OdczytDrewna; });
    auto usun = [&w] {
      auto& o = w.Rysunek.MiejscaOdczytu;
      o.erase(std::remove_if(o.begin(), o.end(), [](const TMiejsceOdczytu& m) { return m.Rodzaj == OdczytDrewna; }),
              o.end());
    };
    if (!wyniki::OdczytDanychDrewna(w, sa, usun)) return;
    f.ZacznijWyborWymiarowania(WyborWymiarowania::DaneDrewna, "Odczyt danych - wybierz miejsca");
    f.Wymiarowanie->WyborListyNosnosci();
  };
  m.PokazOdczytyDr.OnClick = [&f](ui::Component*) {
    f.MenuWym.PokazOdczytyDr.SetChecked(!f.MenuWym.PokazOdczytyDr.Checked());
    f.PaintBoxSzkicPaint();
  };
  m.UsunDaneDrewna.OnClick = [&f](ui::Component*) {
    if (!wyniki::UsunDaneDrewna(f.w_, true)) return;
    f.SpeedButtonWymiar.GetFont().Color = ui::clBlue;
    f.PanelWymLegenda.SetVisible(false);
    f.PaintBoxSzkicPaint();
  };
}

// The RC items of the design menu: a new or the last place, the steel shells and the deletion of RC data.
void PolaczMenuZelbetu(TFormWyniki& f) {
  MenuWymiarowania& m = f.MenuWym;
  m.NoweMiejsceZbrB.OnClick = [&f](ui::Component*) {
    if (f.MenuWym.MiejscaEN)
      f.MiejscaZelbetu->NoweMiejscePreta();
    else
      f.MiejscaZelbetu->PokazWymiarowanieBelek();
  };
  m.OstatnieMiejsce.OnClick = [&f](ui::Component*) {
    if (f.MenuWym.MiejscaEN) {
      f.MiejscaZelbetu->PowtorzOstatnieMiejsce();
      return;
    }
    if (f.MenuWym.OstatniaBelka.empty()) return;
    f.MenuWym.Prety = f.MenuWym.OstatniaBelka;
    f.MiejscaZelbetu->PrzekazBelke();
  };
  f.SpeedButtonKasuj.OnClick = [&f](ui::Component*) { f.MiejscaZelbetu->SpeedButtonKasujClick(); };
  f.MiejscaZelbetu->MenuProjektuMiejsc();
  f.Wymiarowanie->MenuStalPow();
  m.UsunZbedneDane.OnClick = [&f](ui::Component*) { f.MiejscaZelbetu->UsunZbedneDaneWymiarowania(true); };
  m.UsunAllZelbPr.OnClick = [&f](ui::Component*) { f.MiejscaZelbetu->SpeedButtonKasujClick(); };
  m.CaleZbrojenie.OnClick = [&f](ui::Component*) { f.MiejscaZelbetu->UsunDaneZelbetu(); };
  m.TylkoBelkowe.OnClick = [&f](ui::Component*) { f.MiejscaZelbetu->UsunMiejscaZbrojenia(1, true); };
  m.TylkoSlupowe.OnClick = [&f](ui::Component*) { f.MiejscaZelbetu->UsunMiejscaZbrojenia(2, true); };
  m.TylkoPretowe.OnClick = [&f](ui::Component*) { f.MiejscaZelbetu->UsunMiejscaZbrojenia(3, true); };
  m.MiejscaStop.OnClick = [&f](ui::Component*) { f.Fundamenty->MiejscaStopClick(); };
  m.MiejscaLaw.OnClick = [&f](ui::Component*) { f.Fundamenty->UsunMiejscaFundamentow(false); };
  m.MiejscaScian.OnClick = [&f](ui::Component*) { f.Fundamenty->UsunMiejscaFundamentow(true); };
}

// What the steel design asks of this window: repaints, the menu, lists, the summary and the end of a pick.
// The picture dialog of the profile base: it opens in the base folder last used and leaves the current folder
// (the task's) as it was; the folder of a chosen picture becomes the base folder, kept in the settings.
bool WybierzSzkicZBazyProfili(TFormWyniki& f, std::string& plik) {
  const std::string biezacy = platform::GetCurrentFolder();
  ui::OpenPictureDialog d(&f, "OpenPictureDialogPrz");
  d.Filter = "Przekroje|*.bmp";
  d.InitialDir = f.KatalogBazyProfili;
  const bool wybrany = d.Execute();
  static_cast<void>(platform::SetCurrentFolder(biezacy));  // the folder restored; one gone meanwhile leaves the current one
  if (!wybrany || d.FileName.empty()) return false;
  f.KatalogBazyProfili = std::filesystem::path(d.FileName).parent_path().string();
  // A setting that cannot be written only loses the folder for the next start.
  (void)ZapiszTekstRejestru(f.KluczRodziny, "Baza profili", f.KatalogBazyProfili);  // a setting: a failed write keeps the stored one
  plik = d.FileName;
  return true;
}

void PolaczOknoStali(TFormWyniki& f, TOknoStali& os) {
  os.Odswiez = [&f] { f.PaintBoxSzkicPaint(); };
  os.WybierzPlikPrzekroju = [&f](std::string& plik) { return WybierzSzkicZBazyProfili(f, plik); };
  // "Pokaż osie w prętach" of the member dialog works the window's "[V] Układy wsp.prętów".
  os.UkladyBelek = [&f] { return f.w_.WarstwyPretow.Pokaz.UkladyBelek; };
  // "Usuń dane" of the assumptions is the window's "Usuń dane wymiarowania" with its question; "Lista" of one
  // variant the window's list of the variant's components.
  os.UsunDaneWymiarowania = [&f] { f.Wymiarowanie->UsunDaneStali(); };
  os.UstawOdlegloscRobocza = [&f] { f.UstawOdlegloscRobocza(); };
  os.ListaSkladowychWariantu = [&f] {
    if (f.ListaSkladowychWariantu) f.ListaSkladowychWariantu();
  };
  os.PrzelaczUkladyBelek = [&f] { f.UkladyBelek.Click(); };
  // "Numery" of the member dialog: the member's load list over both design sets.
  os.PokazNumeryWariantow = [&f](const std::string& naglowek, const std::vector<TSkladnikObwiedni>& maks,
                               const std::vector<TSkladnikObwiedni>& min, bool dwie) {
    return PokazListeObciazenWymiaru(f.w_, naglowek, maks, min, dwie, false);
  };
  os.UstawDostepPrzyciskow = [&f](bool wlacz) { f.UstawDostepPrzyciskow(wlacz); };
  os.PokazMenuStali = [&f](int x, int y) { f.MenuWym.PopupMenuStal.Popup(x, y); };
  os.PolowaSzkicu = [&f] { return ui::TPoint{f.PanelSzkic.Width() / 2, f.PanelSzkic.Height() / 2}; };
  os.ZmienWariant = [&f] { f.OdswiezWariant(); };
  os.PrzygotujPokazWynikow = [&f] { (void)PrzygotujPokazWynikow(f.w_); };  // the read-outs are reset either way
  os.RysujWybranePrety = [&f] { f.PaintBoxSzkicPaint(); };
  // "[R]ysuj" of the member result: the picture to its output, as the
  // window's "Rys." button sends it.
  os.DrukujRysunek = [&f] { DrukujRysunek(f.w_); };
  // The report in the summary window (a saved design shown again, which
  // it offers to delete, when `analiza` is above 0); the short lists of the
  // design in the list window.
  os.PokazListeRaportu = [&f](const std::string&, int analiza) { return PokazZestawienie(f.w_, analiza); };
  os.PokazListe = [&f](const std::string& naglowek, const std::vector<std::string>& linie) {
    Wyniki& w = f.w_;
    const TBuforListy bufor = w.BuforListy;
    w.BuforListy.Linie = linie;
    PokazListeTekstowa(w, naglowek);
    w.BuforListy = bufor;
  };
  os.PokazListePrzekrojow = [&f](const std::string& naglowek, const std::vector<std::int32_t>& przekroje) {
    PokazListePrzekrojow(f.w_, naglowek, przekroje);
  };
  // The summary of the designed members, one line per analysis.
  os.PokazZestawienieStali = [&f](const std::string& naglowek) {
    Wyniki& w = f.w_;
    TFormListy f(w, [&w, &naglowek](TLista& l) {
      l.Tytul = naglowek;
      BudujListeZestawieniaStali(w, w.Stal.ZestawienieStaliWiersze, w.Stal.KolumnyZestawienia, l);
    });
    f.CheckBoxNumery.SetVisible(false);
    f.SpeedButtonZapisz.SetCaption("Lista");
    f.ListaObiektuStali = true;
    f.HaslaSuflera = {"Wymiarowanie stalowego obiektu"};
    f.ShowModal();
  };
  // The envelope's list: the EN factors for linear statics under the European code, the Polish attributes
  // otherwise.
  os.ListaAtrybutow = [&f] {
    Wyniki& w = f.w_;
    const bool en = w.Stal.NormaStaliEN && RodzajObliczen(w.NaglowekZadania) == RodzajObliczenZadania::StatykaLiniowa;
    (void)(en ? ListaAtrybutowPNEN(w, false) : ListaAtrybutowPNB(w, false));  // the list's modal result is not needed
  };
  os.UkryjPanelSklad = [&f] { f.PanelSklad.SetVisible(false); };
  os.PokazNumerWariantu = [&f](bool pokaz) {
    f.LabelNrWar.SetVisible(pokaz);
    f.UpDownNrWar.SetVisible(pokaz);
  };
  // "Nowy wariant" of the assumptions: the added-variant dialog for the next number at the dialogs' place, without
  // its permanent-only and variable-only choices.
  os.NowyWariant = [&f] {
    Wyniki& w = f.w_;
    const std::int32_t przed = w.LiczbaWariantow();
    w.DefiniowanyWariant = przed + 1;
    TFormNowy d(w);
    d.BezWyboruRodzaju = true;
    if (PokazDialogWMiejscu(w, d) != ui::mrOk) return false;
    return w.LiczbaWariantow() > przed;
  };
  os.ZakonczWybor = [&f] {
    f.MenuWym.Prety.clear();
    f.w_.Stal.ZbiorWyboru.clear();
  };
}

// What the timber design asks of this window; its lists go the way of the steel ones.
void PolaczOknoDrewna(TFormWyniki& f, TOknoDrewna& od, const TOknoStali& os) {
  od.UstawDostepPrzyciskow = [&f](bool wlacz) { f.UstawDostepPrzyciskow(wlacz); };
  od.UkryjPanelSklad = [&f] { f.PanelSklad.SetVisible(false); };
  // The envelope of design values: the window's "Obliczeniowe" of the
  // envelope menu (which ticks it and fills the EN factors but returns to
  // the first variant), then the envelope chosen is made current again and
  // read anew, so the design and the picture work with it.
  od.ObwiedniaObliczeniowa = [&f] {
    f.ZmienRodzajWartosci(f.Warianty->ObliczenObw);
    f.w_.BiezacyWariant = 0;
    f.OdswiezWariant();
  };
  // The variant label "Nr:" and its up-down.
  od.PokazNumerWariantu = [&f](bool pokaz) {
    f.LabelNrWar.SetVisible(pokaz);
    f.UpDownNrWar.SetVisible(pokaz);
  };
  od.Odrysuj = [&f] { f.PaintBoxSzkicPaint(); };
  od.PokazWynikElementu = [&f] { return PokazWynikElementuDrewna(f.w_); };
  // The load list of the member dialog, with the load-duration classes.
  od.PokazListeObciazen = [&f](const std::string& naglowek, const std::vector<TSkladnikObwiedni>& maks,
                               const std::vector<TSkladnikObwiedni>& min, bool dwie) {
    (void)PokazListeObciazenWymiaru(f.w_, naglowek, maks, min, dwie, true);  // the list's modal result is not needed
  };
  od.UstawOdlegloscRobocza = os.UstawOdlegloscRobocza;
  // A damaged force file is reported by the reading itself.
  od.SprawdzPretyWzdluz = [&f] { (void)SprawdzPretyWzdluz(f.w_); };  // its message is shown
  od.UkladyBelek = os.UkladyBelek;
  od.PrzelaczUkladyBelek = os.PrzelaczUkladyBelek;
  od.ListaAtrybutow = [&f](bool en) { (void)(en ? ListaAtrybutowPNEN(f.w_, false) : ListaAtrybutowPNB(f.w_, false)); };  // the list's modal result is not needed
  // "Nowy wariant" of the timber assumptions opens the same added-variant dialog as the steel one.
  od.NowyWariant = os.NowyWariant;
}

}  // namespace

void TFormWyniki::RozlaczWymiarowanie() {
  Wyniki& w = w_;
  w.Stal.Okno = TOknoStali{};
  w.Drewno.Okno = TOknoDrewna{};
  w.ZelbetPlyt.Okno.PokazPrzyciskPrzebicia = nullptr;
}

// ---- the design dispatch ----

void TFormWyniki::WymiarujWybrane() {
  Wyniki& w = w_;
  // The design works on the undeformed model and its own layers.
  w.Warstwa.Ugiecia = false;
  if (w.SiatkaGruntu) (void)CzytajModelPonownie(w);  // its message is shown
  for (ui::SpeedButton* b : {&SpeedButtonUgiecia, &SpeedButtonSily, &SpeedButtonMomenty, &SpeedButtonTnace,
                             &SpeedButtonNaprezenia, &SpeedButtonEps, &SpeedButtonReakcje, &SpeedButtonOdpory})
    b->GetFont().Color = ui::clBlue;
  PanelLegenda.SetVisible(false);
  PanelSklad.SetVisible(false);

  // The materials of the shown bars and plane elements.
  const bool drugie = w.Menu.DrugiePrety;
  std::set<std::uint8_t> wWidoku;
  bool saPrety = false, saPlaskie = false;
  auto materialyWidoku = [&] {
    wWidoku.clear();
    saPrety = saPlaskie = false;
    for (std::size_t i = 0; i < w.ElementyPretowe.size(); ++i) {
      if (!PretWidoczny(w, static_cast<std::int32_t>(i + 1))) continue;
      const std::uint8_t m = MaterialElementu(w.ElementyPretowe[i], drugie && w.SaDrugiePrety);
      if (m == 0) continue;
      wWidoku.insert(m);
      saPrety = true;
    }
    for (std::size_t i = 0; i < w.ElementyPlaskie.size(); ++i) {
      if (!ElementPlaskiWidoczny(w, static_cast<std::int32_t>(i + 1))) continue;
      const std::uint8_t m = MaterialElementu(w.ElementyPlaskie[i], drugie && w.SaDrugiePlaskie);
      if (m == 0) continue;
      wWidoku.insert(m);
      saPlaskie = true;
    }
  };
  materialyWidoku();
  // The design starts only on the task's whole material file.
  std::vector<TMaterial> materialy;
  if (!CzytajPlik(w, w.Plik("MAT", sizeof(TMaterial)), materialy)) return;
  std::uint8_t wybrany = wWidoku.empty() ? 0 : *wWidoku.begin();
  if (wWidoku.size() > 1) {
    // Several materials are accepted only when all of them are the
    // concretes of the task and its RC design data exist; otherwise the
    // user makes the fragment of one material, and its first material is
    // designed.
    const auto betony = std::count_if(materialy.begin(), materialy.end(),
                                      [](const TMaterial& m) { return BetonZbrojony(m.Rodzaj); });
    if (static_cast<std::size_t>(betony) != wWidoku.size() || !w.Plik("ZBO", 1).Istnieje()) {
      Komunikat(w_, "UWAGA", "Wybierz fragment z jednym materiałem");
      const std::vector<std::int32_t> wybrane =
          Fragmenty ? Fragmenty->FragmentWgMaterialu(false) : std::vector<std::int32_t>{};
      if (wybrane.empty()) return;
      wybrany = static_cast<std::uint8_t>(wybrane.front());
      materialyWidoku();
    }
  }
  const TypModeluZadania typ = w.TypModelu();
  if (typ == TypModeluZadania::Powloka && saPrety && saPlaskie) {
    // The kind chosen becomes the shown fragment ("tylko Powłoki" or
    // "tylko Pręty").
    const bool plaskieWybrane = Komunikat(w_, "UWAGA", "Wybierz powłoki lub pręty", "", "Powłoki", "Pręty");
    saPrety = !plaskieWybrane;
    saPlaskie = plaskieWybrane;
    if (Fragmenty) (plaskieWybrane ? Fragmenty->TylkoPlaskieClick() : Fragmenty->TylkoBelkiClick());
    w.Plaskie.Menu.TylkoBelki = saPrety;
    w.Plaskie.Menu.TylkoPlaskie = saPlaskie;
  } else if (typ == TypModeluZadania::Powloka) {
    w.Plaskie.Menu.TylkoBelki = saPrety;
    w.Plaskie.Menu.TylkoPlaskie = saPlaskie;
  }
  if (!saPrety && !saPlaskie) {
    Komunikat(w_, "UWAGA", "Brak miejsc do wymiarowania");
    return;
  }
  if (!w.Stal.TrybStali && !w.Drewno.TrybDrewna) ZamknijWynikiWidoku();
  if (w_.Sufler.PokazSuflera) PokazOpisHasla(w_.Sufler, 1, "Wymiarowanie");
  w.Warstwa.ModelUgiety = false;
  w.PrzemieszczeniaPunktow.clear();

  if (wybrany == 0) wybrany = 1;
  if (wybrany > materialy.size()) {
    Komunikat(w_, "BŁĄD", "Brak opisu materiału");
    return;
  }
  const TMaterial& mat = materialy[wybrany - 1];
  const TRodzajMaterialu rodzaj = mat.Rodzaj;
  if (BetonNiewymiarowany(rodzaj)) {
    Komunikat(w_, "UWAGA", "Nie wymiaruje takiego betonu", "Zmień materiał");
    return;
  }
  if (rodzaj != RodzajStal && rodzaj != RodzajDrewno && !BetonZbrojony(rodzaj)) {
    Komunikat(w_, "UWAGA", "Tego materiału nie wymiaruje");
    return;
  }
  if ((typ == TypModeluZadania::Tarcza || typ == TypModeluZadania::Plyta) && !BetonZbrojony(rodzaj)) {
    Komunikat(w_, "UWAGA", "Wymiaruje tylko beton");
    return;
  }
  if (typ == TypModeluZadania::Powloka && saPlaskie && !saPrety && rodzaj != RodzajStal && !BetonZbrojony(rodzaj)) {
    Komunikat(w_, "UWAGA", "W powłokach", "wymiaruje tylko stal lub beton");
    return;
  }
  ZapamietanyWidok = {};
  std::copy(std::begin(w.NaglowekZadania.MacierzWidoku), std::end(w.NaglowekZadania.MacierzWidoku),
            ZapamietanyWidok.begin());

  if (rodzaj == RodzajStal) {
    if (saPlaskie) {
      Wymiarowanie->WymiarujStalPow();
      return;
    }
    if (!WybierzMaterialStali(w, wybrany)) return;
    Wymiarowanie->WejdzWTrybStali();
    return;
  }
  if (rodzaj == RodzajDrewno) {
    if (!UstawMaterialDrewna(w, wybrany)) return;
    Wymiarowanie->WejdzWTrybDrewna();
    return;
  }
  // Reinforced concrete. EN concrete bars of frames and shells are
  // designed place by place.
  MenuWym.MiejscaEN = saPrety && rodzaj == TRodzajMaterialu::BetonEN &&
                      ((typ >= TypModeluZadania::KrataPlaska && typ <= TypModeluZadania::Rama3D) ||
                       typ == TypModeluZadania::Powloka);
  MenuWym.MaterialMiejsc = mat;
  if (saPrety) {
    MiejscaZelbetu->MenuZbrojeniaPretow();
    return;
  }
  WymiarujPlaskieZelbetowe(w, wybrany);
}

void WymiarowanieOkna::WejdzWTrybStali() {
  Wyniki& w = w_;
  // A new opening of the layer shows every utilisation again.
  if (!w.Stal.TrybStali) w.Stal.PrzedzialWytezenia = {0, 0};
  if (!WymiarujStal(w)) {
    if (!w.Stal.PrzyciskWymiarDostepny) Okno.SpeedButtonWymiar.SetEnabled(false);
    return;
  }
  w.Warstwa.KlasyStali = true;
  Okno.KolorujPrzyciskiWynikow();
  MenuWymiarowania& m = Okno.MenuWym;
  UstawMenuStali();
  m.UsunSTX.SetVisible(w.Plik("STX", 1).Istnieje());
  Okno.SpeedButtonWymiar.GetFont().Color = ui::clPurple;
  Okno.PaintBoxSzkicPaint();
  m.PopupMenuStal.Popup(Okno.PunktMenu.X, Okno.PunktMenu.Y);
}

void WymiarowanieOkna::WejdzWTrybDrewna() {
  Wyniki& w = w_;
  if (!w.Drewno.TrybDrewna) w.Stal.PrzedzialWytezenia = {0, 0};
  const bool wszedl = wyniki::WejdzWTrybDrewna(w, [&w] { return ZalozeniaDrewnaDialog(w); });
  // The envelope rule of the timber code chosen on entry is ticked in the
  // envelope menu.
  if (w.LiczbaWariantow() > 1) (w.Menu.AutomatEN ? Okno.Warianty->AutomatEN : Okno.Warianty->SumujObw).SetChecked(true);
  if (!wszedl) return;
  w.Stal.TrybStali = false;
  w.Warstwa.Drewno = true;
  Okno.OdswiezWariant();
  Okno.SpeedButtonWariant.SetEnabled(false);
  Okno.SpeedButtonObwiednia.SetEnabled(false);
  Okno.KolorujPrzyciskiWynikow();
  MenuWymiarowania& m = Okno.MenuWym;
  TWarunkiMenuDrewna warunki;
  warunki.PelneMenu = Okno.SpeedButtonMenu.Down();
  warunki.OdczytyDanych = std::any_of(w.Rysunek.MiejscaOdczytu.begin(), w.Rysunek.MiejscaOdczytu.end(),
                                      [](const TMiejsceOdczytu& o) { return o.Rodzaj == OdczytDrewna; });
  warunki.OdczytyNosnosci = std::any_of(w.Rysunek.MiejscaOdczytu.begin(), w.Rysunek.MiejscaOdczytu.end(),
                                        [](const TMiejsceOdczytu& o) { return o.Rodzaj == RodzajOdczytuNosnosci; });
  warunki.DaneStarejListy = !m.OstatniaListaNosnosci.empty();
  // The force-sign filters are offered while the shown checked bars all
  // have one section.
  {
    std::int32_t przekroj = -1;
    bool jeden = true;
    for (std::size_t i = 0; i < w.ElementyPretowe.size() && i < w.Drewno.PrzekrojSprawdzony.size(); ++i) {
      if (!w.Drewno.PrzekrojSprawdzony[i] || !PretWidoczny(w, static_cast<std::int32_t>(i + 1))) continue;
      const TPret& p = w.ElementyPretowe[i];
      const std::int32_t k = w.Menu.DrugiePrety ? p.Przekroj2 : p.Przekroj;
      if (przekroj >= 0 && k != przekroj) jeden = false;
      przekroj = k;
    }
    warunki.FragmentJedenPrzekroj = jeden && przekroj >= 0;
  }
  TPokazDrewna& pokaz = w.Drewno.Pokaz;
  warunki.TylkoScisZaznaczone = pokaz.TylkoScisDr;
  warunki.TylkoRozZaznaczone = pokaz.TylkoRozDr;
  const TMenuDrewna menu = MenuDrewna(w, warunki);
  m.TylkoScisDr.SetVisible(menu.TylkoScis);
  m.TylkoRozDr.SetVisible(menu.TylkoRoz);
  m.AllPretyDr.SetVisible(menu.AllPrety);
  pokaz.FiltryOferowane = menu.TylkoScis || menu.TylkoRoz;
  if (!menu.TylkoScis) pokaz.TylkoScisDr = false;
  if (!menu.TylkoRoz) pokaz.TylkoRozDr = false;
  if (menu.AllPretyZaznacz || (!pokaz.TylkoScisDr && !pokaz.TylkoRozDr)) pokaz.AllPretyDr = true;
  m.TylkoScisDr.SetChecked(pokaz.TylkoScisDr);
  m.TylkoRozDr.SetChecked(pokaz.TylkoRozDr);
  m.AllPretyDr.SetChecked(pokaz.AllPretyDr);
  m.PrzedzialyDr.SetChecked(pokaz.PrzedzialyDr);
  m.WykresyDr.SetChecked(!pokaz.PrzedzialyDr);
  m.SkalaDr.SetVisible(!pokaz.PrzedzialyDr);
  m.PrzedzialDr.SetVisible(menu.Przedzialy);
  m.OdczytNo.SetVisible(menu.OdczytNo);
  m.PokazOdczytyNo.SetVisible(menu.PokazOdczytyNo);
  m.PokazOdczytyNo.SetChecked(pokaz.PokazOdczytyNo);
  m.ListaDr.SetVisible(menu.ListaNo);
  // The saved analyses of .WDR, each shown again by its item.
  m.ListaWymiaruDr.Clear();
  for (std::size_t i = 0; i < menu.Analizy.size(); ++i) {
    ui::MenuItem* p = m.ListaWymiaruDr.Add("Analiza" + std::to_string(i + 1), menu.Analizy[i]);
    // The menu is built again at the next entry, after a deletion too.
    p->OnClick = [this, p](ui::Component*) {
      if (PokazDokumentacjeDrewna(w_, p->Caption()))
        (void)PokazZestawienie(w_, NumerAnalizy(p->Caption()));  // the summary's modal result is not needed
    };
  }
  m.ListaWymiaruDr.SetVisible(menu.ListaWymiarowania);
  m.ListaOldDr.SetVisible(menu.StaraLista);
  m.StareMiejsca.SetVisible(menu.StareMiejsca);
  m.StareMiejsca.SetChecked(pokaz.StareMiejsca);
  Okno.UsunStareOdc.SetVisible(menu.UsunOdczyty);
  m.OdczytDanychDr.SetVisible(menu.OdczytDanych);
  m.PokazOdczytyDr.SetVisible(menu.PokazOdczytyDr);
  m.DrugieDr.SetVisible(menu.DrugieDr);
  m.DrugieDr.SetChecked(Okno.Prety->DrugieSW.Checked());
  Okno.SpeedButtonWymiar.GetFont().Color = ui::clPurple;
  Okno.PaintBoxSzkicPaint();
  m.PopupMenuDrewno.Popup(Okno.PunktMenu.X, Okno.PunktMenu.Y);
}

// ---- the pick of bars for a design ----

void TFormWyniki::ZacznijWyborWymiarowania(WyborWymiarowania rodzaj, const std::string& opis) {
  Wyniki& w = w_;
  MenuWym.Wybor = rodzaj;
  MenuWym.Prety.clear();
  w.ProjektMiejscaPreta.Szkic.PrzekrojeWlasnego.clear();
  w.WarstwyPretow.Wybor.WyborPrzekrojuBelki = rodzaj == WyborWymiarowania::PrzekrojMiejsca;
  w.WarstwyPretow.Wybor.Tryby.ZelbetPretow =
      rodzaj == WyborWymiarowania::MiejscePreta || rodzaj == WyborWymiarowania::BelkaZelbetowa;
  UstawDostepPrzyciskow(false);
  w.Rysunek.WyborWToku = true;
  w.Rysunek.Metoda = MetodaWyboru::Klikiem;
  w.Rysunek.KomunikatRysunku = opis;
  PaintBoxSzkicPaint();
}

void TFormWyniki::PokazWyborOknem() {
  // The window alone, ticked, and the button that ends the pick.
  PokazMenuWyboru(false);
  for (ui::MenuItem* m : {&OdcinekWybor, &LamanaWybor, &LukWybor, &WielokatWybor, &PlaszczWybor}) m->SetChecked(false);
  OknoWybor.SetVisible(true);
  OknoWybor.SetChecked(true);
  w_.Rysunek.Metoda = MetodaWyboru::Okno;
  SpeedButtonZakoncz.SetVisible(true);
}

bool TFormWyniki::WskazaniePretaWymiarowania(ui::MouseButton b, int x, int y) {
  if (MenuWym.Wybor == WyborWymiarowania::Brak) return false;
  if (Wymiarowanie->MyszListyNosnosci(true, b, x, y)) return true;
  if (MenuWym.Wybor == WyborWymiarowania::MiejscePreta) return MiejscaZelbetu->MyszMiejscaPreta(b, x, y, PretPrzyPunkcie(w_, x, y));
  if (MenuWym.Wybor == WyborWymiarowania::OsBelki) return MiejscaZelbetu->MyszOsiBelki(b, x, y);
  if (MenuWym.Wybor == WyborWymiarowania::NumerMiejsca && w_.TypModelu() == TypModeluZadania::Plyta)
    return MiejscaZelbetu->MyszMiejscaBelki(b, x, y);
  if (MenuWym.Wybor == WyborWymiarowania::PrzekrojMiejsca) return MiejscaZelbetu->MyszPrzekrojuMiejsca(true, b, x, y);
  if (MenuWym.Wybor == WyborWymiarowania::WlasneZbrojenie) return MiejscaZelbetu->MyszWlasnegoZbrojenia(true, b, x, y);
  if (MenuWym.Wybor == WyborWymiarowania::NumerMiejsca) return MiejscaZelbetu->MyszNumeruMiejsca(b, x, y);
  if (b != ui::mbLeft) return true;
  const std::int32_t n = PretPrzyPunkcie(w_, x, y);
  if (n == 0) return true;
  // A second click on a picked bar takes it back.
  PrzelaczWybrany(MenuWym.Prety, n);
  PaintBoxSzkicPaint();
  return true;
}

bool TFormWyniki::ZakonczWyborWymiarowania() {
  const WyborWymiarowania rodzaj = MenuWym.Wybor;
  if (rodzaj == WyborWymiarowania::Brak) return false;
  Wyniki& w = w_;
  MenuWym.Wybor = WyborWymiarowania::Brak;
  w.WarstwyPretow.Wybor.PunktyGumki.clear();
  w.WarstwyPretow.Wybor.WyborPrzekrojuBelki = false;
  w.WarstwyPretow.Wybor.Tryby.ZelbetPretow = false;
  w.Rysunek.WyborWToku = false;
  w.Rysunek.Metoda = MetodaWyboru::Brak;
  w.Rysunek.KomunikatRysunku.clear();
  // The pick's icons go with it.
  w.Rysunek.IkonyPretow.clear();
  w.Rysunek.IkonyWezlow.clear();
  const std::vector<std::int32_t> prety = MenuWym.Prety;
  if (rodzaj == WyborWymiarowania::SilaKrytyczna) {
    // The read-out keeps its mode: the member is computed and shown, and
    // its dialog decides whether another member is picked.
    const std::int32_t poczatek = MenuWym.PoczatekListyNosnosci;
    MenuWym.PoczatekListyNosnosci = 0;
    MenuWym.WezlyListyNosnosci.clear();
    MenuWym.Prety.clear();
    Wymiarowanie->PokazWyboczenie(prety, poczatek != 0 ? poczatek : (prety.empty() ? 0 : PoczatekLancuchaPretow(w, prety)));
    return true;
  }
  switch (rodzaj) {
    case WyborWymiarowania::ElementStali:
      MenuWym.PoczatekListyNosnosci = 0;
      MenuWym.WezlyListyNosnosci.clear();
      PokazMenuWyboru(false);
      w.Stal.ZbiorWyboru = prety;
      if (!prety.empty()) WymiarujWybranyElement(w);
      // Sections saved for change during the member pick are announced
      // once, as the pick ends.
      if (w.Stal.TrybWymiarowaniaElementu && w.Plik("STX", 1).Istnieje())
        Komunikat(w_, "INFORMACJA", "Przekroje do zmiany zapisane do pliku", w.NazwaZadania + ".STX");
      w.Stal.TrybWymiarowaniaElementu = false;
      break;
    case WyborWymiarowania::ElementDrewna: {
      // A segment gives the node the chain starts at.
      const std::int32_t poczatek = MenuWym.PoczatekListyNosnosci;
      const std::vector<std::int32_t> punkty = MenuWym.WezlyListyNosnosci;
      MenuWym.PoczatekListyNosnosci = 0;
      MenuWym.WezlyListyNosnosci.clear();
      PokazMenuWyboru(false);
      if (!prety.empty())
        WymiarujWybranyElementDr(w, prety, poczatek != 0 ? poczatek : PoczatekLancuchaPretow(w, prety), punkty);
      break;
    }
    case WyborWymiarowania::KlasyStali:
    case WyborWymiarowania::DaneDrewna: {
      MenuWym.WezlyListyNosnosci.clear();
      PokazMenuWyboru(false);
      const RodzajMiejsca kod = rodzaj == WyborWymiarowania::KlasyStali ? OdczytKlasStali : OdczytDrewna;
      for (std::int32_t n : prety) {
        TMiejsceOdczytu o{};
        o.Rodzaj = kod;
        o.Element = n;
        o.Polozenie = 0.5;
        w.Rysunek.MiejscaOdczytu.push_back(o);
      }
      (kod == OdczytKlasStali ? MenuWym.PokazOdczytKlasy : MenuWym.PokazOdczytyDr).SetChecked(true);
      break;
    }
    case WyborWymiarowania::BelkaZelbetowa:
      MenuWym.PoczatekListyNosnosci = 0;
      MenuWym.WezlyListyNosnosci.clear();
      PokazMenuWyboru(false);
      if (!prety.empty()) MiejscaZelbetu->PrzekazBelke();
      break;
    case WyborWymiarowania::ListaNosnosci:
      PokazMenuWyboru(false);
      // The chain is kept for "Stara lista".
      if (!prety.empty()) {
        MenuWym.OstatniaListaNosnosci = prety;
        const std::int32_t poczatek =
            MenuWym.PoczatekListyNosnosci != 0 ? MenuWym.PoczatekListyNosnosci : PoczatekLancuchaPretow(w, prety);
        MenuWym.PoczatekListyNosnosci = 0;
        MenuWym.PoczatekStarejListy = poczatek;
        MenuWym.WezlyListyNosnosci.clear();
        PokazListeNosnosci(w, WartosciNosnosci(w), prety, poczatek);
      }
      break;
    case WyborWymiarowania::MiejscePreta:
      // The bars picked one by one make the place.
      PokazMenuWyboru(false);
      MenuWym.WezlyMiejsca.clear();
      MenuWym.Prety.clear();
      if (!prety.empty()) MiejscaZelbetu->MiejsceWybranychPretow(prety);
      break;
    case WyborWymiarowania::OsBelki:
      PokazMenuWyboru(false);
      MenuWym.WezlyMiejsca.clear();
      break;
    case WyborWymiarowania::PrzekrojMiejsca:
      PokazMenuWyboru(false);
      MiejscaZelbetu->RaportPrzekrojuMiejsca();
      break;
    case WyborWymiarowania::NumerMiejsca:
      PokazMenuWyboru(false);
      break;
    case WyborWymiarowania::WlasneZbrojenie:
      // The designed beam stays, with its options behind "Opcje".
      PokazMenuWyboru(false);
      MiejscaZelbetu->WyborNaSzkicuBelki();
      MenuWym.Prety.clear();
      SpeedButtonZakoncz.SetCaption("Opcje");
      SpeedButtonZakoncz.SetVisible(true);
      UstawDostepPrzyciskow(false);
      PaintBoxSzkicPaint();
      return true;
    case WyborWymiarowania::SilaKrytyczna:
    case WyborWymiarowania::Brak:
      break;
  }
  MenuWym.Prety.clear();
  UstawDostepPrzyciskow(true);
  PaintBoxSzkicPaint();
  return true;
}

// ---- the timber member's result window ----

int PokazWynikElementuDrewna(Wyniki& w) {
  const TOpisWynikuDrewna& o = w.Drewno.Element.Wynik;
  TFormWynikSt r(w);
  r.Drewno = true;
  r.SetCaption(o.Naglowek);
  r.Panel1.SetColor(ui::clYellow);
  auto czerwony = [](ui::Label& l, bool c) { l.GetFont().Color = c ? ui::clRed : ui::clWindowText; };
  r.LabelPrz.SetCaption(FormatujWartosc(w.Liczby, 2, 4, 2, o.Przekroju));
  czerwony(r.LabelPrz, o.Przekroju > 1);
  r.LabelEle.SetCaption(FormatujWartosc(w.Liczby, 2, 4, 2, o.Elementu));
  czerwony(r.LabelEle, o.Elementu > 1);
  r.LabelUg.SetVisible(o.UgiecieWidoczne);
  r.LabelUg.SetCaption(o.Ugiecie);
  czerwony(r.LabelUg, o.UgiecieZaDuze);
  r.LabelWS.SetVisible(o.SmuklosciWidoczna);
  r.LabelWS.SetCaption(o.Smuklosc);
  czerwony(r.LabelWS, o.SmuklosciZaDuza);
  if (!o.SmuklosciWidoczna) {
    r.LabelSmuk.SetVisible(!o.EtykietaSmuklosci.empty());
    r.LabelSmuk.SetCaption(o.EtykietaSmuklosci);
  }
  r.LabelZwich.SetVisible(!o.Zwichrzenie.empty());
  r.LabelZwich.SetCaption(o.Zwichrzenie);
  // The section change and its log (.DTX outside the steel member pick)
  // work on the member's bars and section as they do for steel.
  TStanStali& s = w.Stal;
  s.ZbiorWyboru = w.Drewno.Element.Prety;
  s.BiezacyPrzekroj = w.Drewno.NumerPrzekroju;
  s.PrzekrojZmieniony = false;
  s.OpisPrzekrojuStali.Nazwa = w.Drewno.Przekroj.Nazwa;
  return r.ShowModal();
}

// ---- deleting the steel design data ----

void WymiarowanieOkna::UsunDaneStali() {
  Wyniki& w = w_;
  if (!Komunikat(w_, "PYTANIE", "Usunąć wszystkie dane", "z wymiarowania stali", "Tak", "Nie")) return;
  TNaglowekZadania& h = w.NaglowekZadania;
  BajtNaglowka(h, OgGatunekStali) = 0;
  UstawPoleNaglowka<std::int32_t>(h, OgWariantWymiarowania, 0);
  BajtNaglowka(h, OgTrybObwiedniStali) = 0;
  BajtNaglowka(h, OgMnoznikWariantuStali) = 0;
  ZapiszNaglowekZadania(w);
  for (const char* ext : {"DST", "DSE", "WST", "STX"})
    if (!UsunPlik(w, w.Plik(ext, 1))) break;
  TStanStali& s = w.Stal;
  s.DaneStaliPN.clear();
  s.DaneStaliEN.clear();
  s.WartosciWyswietlane.clear();
  s.PretWymiarowany.clear();
  s.TrybStali = false;
  w.Warstwa.KlasyStali = false;
  auto& o = w.Rysunek.MiejscaOdczytu;
  o.erase(std::remove_if(o.begin(), o.end(), [](const TMiejsceOdczytu& m) { return m.Rodzaj == OdczytKlasStali; }),
          o.end());
  Okno.SpeedButtonWymiar.GetFont().Color = ui::clBlue;
  Okno.PanelWymLegenda.SetVisible(false);
  w.Rysunek.TylkoModel = true;
  Okno.PaintBoxSzkicPaint();
}

// ---- the drawing of the design marks ----

void TFormWyniki::RysujWymiarowanie() {
  Wyniki& w = w_;
  ui::Canvas& c = PaintBoxSzkic.Canvas();
  const TStanRysunku& r = w.Rysunek;
  const auto& P = r.PunktyEkranu;
  // The picked bars in red, over the model.
  c.Pen.Mode = ui::pmCopy;
  c.Pen.Color = ui::clRed;
  c.Pen.Width = 3;
  for (std::int32_t n : MenuWym.Prety) {
    const TPret& p = w.ElementyPretowe[n - 1];
    if (p.Wezel1 <= 0 || p.Wezel2 <= 0 || p.Wezel1 > static_cast<std::int32_t>(P.size()) ||
        p.Wezel2 > static_cast<std::int32_t>(P.size()))
      continue;
    c.MoveTo(P[p.Wezel1 - 1].X, P[p.Wezel1 - 1].Y);
    c.LineTo(P[p.Wezel2 - 1].X, P[p.Wezel2 - 1].Y);
  }
  c.Pen.Width = 1;
}

}  // namespace qd6::wyniki
