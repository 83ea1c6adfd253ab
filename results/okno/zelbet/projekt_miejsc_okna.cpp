// The picture of a designed RC bar place in the results window: its menu
// ("Lista wyników", "Pełna lista", "Dane do zbrojenia", "Powrót do płyty",
// "Koniec zbrojenia"), "Pokaż wszystkie miejsca" of the bar-design menu,
// the pick of a section along the place and the report of that section.
#include <algorithm>
#include <cmath>
#include <limits>

#include "results/okno/okno_zestawienia.h"
#include "results/listy/otwieracze.h"
#include "results/okno/zelbet/dane_zelbet_preta.h"
#include "results/belki_w_plycie.h"
#include "results/okno/warianty/dialog_skladnikow_obwiedni.h"
#include "results/okno/okno_wynikow.h"
#include "results/okno/zelbet/miejsca_zelbetu_okna.h"
#include "results/okno/wymiarowanie/stal_drewno_okna.h"
#include "results/projekt_miejsca.h"
#include "results/slup_plyty.h"
#include "results/rysunki/miejsca_pretow_rysunek.h"
#include "results/rysunki/szkic_zelbetu.h"

namespace qd6::wyniki {

std::int32_t PretWskazany(const Wyniki& w, int x, int y);

namespace {

// "Odczyt wyników" on the member sketch: a bending and a shear plaque at
// the picked section (the shear one opening on the other side), the
// summary shown; a second pick of the same section takes them off.
void PrzelaczPlakietki(Wyniki& w, double x) {
  auto& M = w.Rysunek.MiejscaOdczytu;
  auto plakietka = [x](const TMiejsceOdczytu& m) { return m.Rodzaj == kOdczytMiejscaZelbetowego && m.Polozenie == x; };
  StanSzkicuZelbetu& s = w.ProjektMiejscaPreta.Szkic;
  s.WybranaPlakietka = 0;
  if (std::any_of(M.begin(), M.end(), plakietka)) {
    M.erase(std::remove_if(M.begin(), M.end(), plakietka), M.end());
    return;
  }
  for (int rodzaj : {0, 1}) {
    TMiejsceOdczytu m{};
    m.Rodzaj = kOdczytMiejscaZelbetowego;
    m.Flagi = rodzaj;
    m.Polozenie = x;
    m.SzerokoscEtykiety = 180;
    m.WysokoscEtykiety = 220;
    m.Dane[0] = rodzaj == 1 ? -1 : 1;
    M.push_back(m);
  }
  s.OpisElementuWidoczny = true;
}

// The plaques go with the sketch.
void UsunPlakietki(Wyniki& w) {
  auto& M = w.Rysunek.MiejscaOdczytu;
  M.erase(std::remove_if(M.begin(), M.end(),
                         [](const TMiejsceOdczytu& m) { return m.Rodzaj == kOdczytMiejscaZelbetowego; }),
          M.end());
  StanSzkicuZelbetu& s = w.ProjektMiejscaPreta.Szkic;
  s.WybranaPlakietka = 0;
  s.OpisElementuWidoczny = false;
  s.SrodkiPlakietek.clear();
}

}  // namespace

void MiejscaZelbetuOkna::MenuProjektuMiejsc() {
  MenuWymiarowania& m = Okno.MenuWym;
  auto lista = [this](int poziom) {
    StanProjektuMiejsca& st = w_.ProjektMiejscaPreta;
    st.OdczytPolozen = false;
    // A column under a plate has one report, of its whole height.
    if (w_.TypModelu() == TypModeluZadania::Plyta && MiejsceSlupa(st.Rekord) && !st.Przekroje.empty()) {
      if (poziom == 0) return;
      RaportSlupaWPlycie(w_, st.Rekord, st.TypSlupa, st.Przekroje, st.Szkic.ObjetoscStaliPodluznej,
                         st.Szkic.ObjetoscStaliStrzemion, poziom);
      (void)PokazZestawienie(w_);  // the summary's modal result is not needed
      return;
    }
    Okno.MenuWym.PoziomRaportu = poziom;
    Okno.MenuWym.XRaportu = -1;
    // Every plaque is drawn again, each with its square to choose it by.
    st.Szkic.WybranaPlakietka = 0;
    w_.ProjektMiejscaPreta.Szkic.WyborInnegoPrzekroju = w_.ProjektMiejscaPreta.Szkic.TrybSzkicuElementu;
    Okno.ZacznijWyborWymiarowania(WyborWymiarowania::PrzekrojMiejsca, "Wybierz miejsca");
    Okno.PokazWyborOknem();
  };
  m.MaxMT.OnClick = [this](ui::Component*) {
    w_.ProjektMiejscaPreta.EtykietyMaxMT = true;
    w_.ProjektMiejscaPreta.Odczyty.clear();
    Okno.PaintBoxSzkicPaint();
  };
  // Labels at the picked sections (level 0: no report).
  m.OdczytWynikow.OnClick = [this, lista](ui::Component*) {
    w_.ProjektMiejscaPreta.EtykietyMaxMT = false;
    lista(0);
  };
  // The positions of the picked sections, the pick without a prompt.
  m.OdczytPrzekrojow.OnClick = [this](ui::Component*) {
    StanProjektuMiejsca& st = w_.ProjektMiejscaPreta;
    st.OdczytPolozen = true;
    Okno.MenuWym.PoziomRaportu = 0;
    Okno.MenuWym.XRaportu = -1;
    Okno.ZacznijWyborWymiarowania(WyborWymiarowania::PrzekrojMiejsca, "");
    Okno.PokazWyborOknem();
  };
  m.ListaWynZbb.OnClick = [lista](ui::Component*) { lista(1); };
  m.PelnaListaZbb.OnClick = [lista](ui::Component*) { lista(2); };
  m.ZmianaZalozen.OnClick = [this](ui::Component*) {
    if (w_.ProjektMiejscaPreta.Miejsce <= 0) return;
    // A place of a plate: a beam in it or a column under it.
    if (w_.TypModelu() == TypModeluZadania::Plyta) {
      if (DaneMiejscaPlyty()) Okno.PaintBoxSzkicPaint();
      return;
    }
    if (DaneMiejscaPreta(false)) Okno.PaintBoxSzkicPaint();
    PokazDrugiKierunek();
  };
  auto koniec = [this]() {
    StanProjektuMiejsca& st = w_.ProjektMiejscaPreta;
    st.Przekroje.clear();
    st.Odczyty.clear();
    st.OdczytyPolozen.clear();
    st.OdczytPolozen = false;
    st.EtykietyMaxMT = true;
    st.Miejsce = 0;
    st.Szkic.TrybSzkicuElementu = st.Szkic.WyborInnegoPrzekroju = false;
    UsunPlakietki(w_);
    Okno.SpeedButtonZakoncz.SetCaption("Zakończ");
    Okno.MenuWym.PoziomRaportu = 0;
    Okno.UstawDostepPrzyciskow(true);
    w_.Rysunek.KomunikatRysunku = " ";
  };
  m.KoniecZbrojenia.OnClick = [this, koniec](ui::Component*) {
    const bool plyta = w_.TypModelu() == TypModeluZadania::Plyta;
    if (plyta) ZwrocZbrojenieBelkiDoPlyty();
    koniec();
    if (plyta) ZakonczBelkiWPlycie();
    PokazDrugiKierunek();
    Okno.PaintBoxSzkicPaint();
  };
  // A frame has no plate to return to: a new place is picked.
  m.PowrotDoPlyty.OnClick = [this, koniec](ui::Component*) {
    if (w_.TypModelu() == TypModeluZadania::Plyta) {
      ZwrocZbrojenieBelkiDoPlyty();
      koniec();
      PowrotDoPlytyClick();
      return;
    }
    koniec();
    PokazDrugiKierunek();
    NoweMiejscePreta();
  };
  PolaczBelkiWPlycie();
  Okno.SpeedButtonDrugi.SetCaption("Drugi kierunek");
  Okno.SpeedButtonDrugi.SetBounds(4, 4, 100, 22);
  Okno.SpeedButtonDrugi.SetVisible(false);
  Okno.SpeedButtonDrugi.OnClick = [this](ui::Component*) { SpeedButtonDrugiClick(); };
  // "Pokaż wybrane miejsce": the places shown, a click on a place's bar
  // designs that place again.
  m.PokazWybrane.OnClick = [this](ui::Component*) {
    StanProjektuMiejsca& st = w_.ProjektMiejscaPreta;
    st.Pokazane = true;
    Okno.MenuWym.PokazMiejscaZbr.SetChecked(true);
    Okno.ZacznijWyborWymiarowania(WyborWymiarowania::NumerMiejsca, "Wybierz numer miejsca");
    Okno.PokazWyborOknem();
  };
  m.PokazMiejscaZbr.OnClick = [this](ui::Component*) {
    StanProjektuMiejsca& st = w_.ProjektMiejscaPreta;
    st.Pokazane = !st.Pokazane;
    Okno.MenuWym.PokazMiejscaZbr.SetChecked(st.Pokazane);
    Okno.PaintBoxSzkicPaint();
  };
}

bool MiejscaZelbetuOkna::MyszPrzekrojuMiejsca(bool wDol, ui::MouseButton b, int x, int y) {
  if (b != ui::mbLeft) return true;
  MenuWymiarowania& m = Okno.MenuWym;
  const std::optional<ui::TRect> o = Okno.Wymiarowanie->OknoWymiarowania(wDol, x, y);
  if (!o) return true;
  const ui::TRect okno = *o;
  const Wyniki& w = w_;
  const StanProjektuMiejsca& st = w.ProjektMiejscaPreta;
  const bool klik = okno.Left == okno.Right && okno.Top == okno.Bottom;
  // A red square of the sketch's plaques under the pick's middle chooses
  // that plaque: it alone is drawn, with its summary.
  if (st.Szkic.TrybSzkicuElementu && st.Szkic.WyborInnegoPrzekroju) {
    const std::int32_t p = PlakietkaWPunkcie(w, (okno.Left + okno.Right) / 2, (okno.Top + okno.Bottom) / 2);
    if (p > 0) {
      StanSzkicuZelbetu& sz = w_.ProjektMiejscaPreta.Szkic;
      sz.WybranaPlakietka = p;
      sz.WyborInnegoPrzekroju = false;
      Okno.MenuWym.PoziomRaportu = 0;
      Okno.SpeedButtonZakoncz.Click();
      return true;
    }
  }
  // The first section inside the window; for a click the section nearest
  // to it within the click tolerance.
  double najblizsza = std::numeric_limits<double>::max();
  double xp = -1;
  for (const TPrzekrojMiejsca& s : st.Przekroje) {
    const ui::TPoint p = st.Szkic.TrybSzkicuElementu ? PunktSzkicu(w, s.x) : PunktMiejsca(w, st.Prety, s.x);
    if (!klik) {
      if (p.X >= okno.Left && p.X <= okno.Right && p.Y >= okno.Top && p.Y <= okno.Bottom) {
        xp = s.x;
        break;
      }
      continue;
    }
    const double d = std::hypot(p.X - x, p.Y - y);
    if (d < najblizsza && d <= TolerancjaKlikniecia()) {
      najblizsza = d;
      xp = s.x;
    }
  }
  // No section found: the pick goes on.
  if (xp < 0) return true;
  m.XRaportu = xp;
  w_.ProjektMiejscaPreta.Szkic.WyborInnegoPrzekroju = false;
  // A label at the picked abscissa; a second pick of it takes it off.
  auto przelacz = [xp](std::vector<double>& o) {
    const auto jest = std::find(o.begin(), o.end(), xp);
    if (jest != o.end())
      o.erase(jest);
    else
      o.push_back(xp);
  };
  StanProjektuMiejsca& projekt = w_.ProjektMiejscaPreta;
  if (projekt.OdczytPolozen) {
    // "Odczyt miejsc": the section's abscissa.
    przelacz(projekt.OdczytyPolozen);
    projekt.OdczytPolozen = false;
  } else if (m.PoziomRaportu == 0 && projekt.Szkic.TrybSzkicuElementu) {
    // "Odczyt wyników" on the member sketch: the section's plaques.
    PrzelaczPlakietki(w_, xp);
  } else if (m.PoziomRaportu == 0) {
    // "Odczyt wyników": the section's moment, steel and stirrups.
    przelacz(projekt.Odczyty);
  }
  // The found section ends the pick: its labels, or its report.
  Okno.SpeedButtonZakoncz.Click();
  return true;
}

// The combinations of the automatic EN envelope that give the largest and
// the smallest moment of the place's plane at abscissa x, as the envelope
// engine formed them: the variants of the moment's column with the factor
// each entered with. The place's moment sign turns the two sides over.
KombinacjeRaportu MiejscaZelbetuOkna::KombinacjeMiejsca(const TZbrojenieBelki& r, double x) {
  KombinacjeRaportu k;
  Wyniki& w = w_;
  if (r.WariantNosnosci != 0) return k;
  const bool plyta = w.TypModelu() == TypModeluZadania::Plyta;
  TMiejsceOdczytu m{};
  if (!plyta && !PretMiejscaWPunkcie(w, w.ProjektMiejscaPreta.Prety, x, m.Element, m.Polozenie)) return k;
  // The envelope the place was designed on.
  const UstawieniaWynikow menu = w.Menu;
  const std::int32_t wariant = w.BiezacyWariant;
  UstawWartosciObliczeniowe(w, 0);
  TSkladnikiMiejsca s;
  // A beam in a plate: the envelope of the strip's moment at the section
  // (its second component); a bar place: the moment of its bending plane.
  bool jest = false;
  if (plyta) {
    jest = ObwiedniaMomentuBelkiWPlycie(w, w.ProjektMiejscaPreta.Odcinki, x);
    s.Maks.assign(w.WariantyMaksimum.begin(), w.WariantyMaksimum.end());
    s.Min.assign(w.WariantyMinimum.begin(), w.WariantyMinimum.end());
    s.WzorMaks = w.WzorMaksimum;
    s.WzorMin = w.WzorMinimum;
  } else {
    jest = SkladnikiMiejsca(w, m, s);
  }
  if (jest) {
    const int skladowa = plyta ? 2 : r.PlaszczyznaZginania == 0 ? 6 : 5;
    for (bool maks : {true, false}) {
      const bool strona = r.ZnakMomentu < 0 ? !maks : maks;
      KombinacjaRaportu& c = maks ? k.Maks : k.Min;
      c.Jest = true;
      c.Wzor610a = (strona ? s.WzorMaks : s.WzorMin)[static_cast<std::size_t>(skladowa - 1)] != 0;
      for (std::int32_t e : WariantySkladowej(w, s, strona, skladowa))
        c.Przypadki.emplace_back(e, MnoznikSkladnika(w, e, strona, c.Wzor610a));
    }
  }
  w.Menu = menu;
  w.BiezacyWariant = wariant;
  return k;
}

void MiejscaZelbetuOkna::RaportPrzekrojuMiejsca() {
  Wyniki& w = w_;
  const StanProjektuMiejsca& st = w.ProjektMiejscaPreta;
  const int poziom = Okno.MenuWym.PoziomRaportu;
  Okno.MenuWym.PoziomRaportu = 0;
  if (poziom == 0 || Okno.MenuWym.XRaportu < 0 || st.Miejsce <= 0) return;
  std::vector<TZbrojenieBelki> zbb;
  const PlikZadania plik = w.Plik("ZBB", sizeof(TZbrojenieBelki));
  if (!CzytajPlik(w, plik, zbb) || static_cast<std::size_t>(st.Miejsce) > zbb.size()) return;
  const TZbrojenieBelki& r = zbb[static_cast<std::size_t>(st.Miejsce - 1)];
  if (w.TypModelu() == TypModeluZadania::Plyta)
    RaportBelkiWPlycie(w, r, st.Odcinki, poziom, Okno.MenuWym.XRaportu, KombinacjeMiejsca(r, Okno.MenuWym.XRaportu));
  else
    RaportMiejscaPreta(w, r, st.Prety, poziom, Okno.MenuWym.XRaportu, KombinacjeMiejsca(r, Okno.MenuWym.XRaportu));
  if (w.BuforListy.Linie.empty()) return;
  // "Zbrojenie belki (pręta)" ticked names the beam of the plate.
  w.Listy.ZelbetPreta = Okno.MenuWym.DlaBelki ? RaportPretaZelbetowego::BelkaWPlycie
                        : MiejsceSlupa(r)     ? RaportPretaZelbetowego::Slup
                                              : RaportPretaZelbetowego::Pret;
  (void)PokazZestawienie(w);  // the summary's modal result is not needed
  w.Listy.ZelbetPreta = RaportPretaZelbetowego::Brak;
}

bool MiejscaZelbetuOkna::PowtorzOstatnieMiejsce() {
  Wyniki& w = w_;
  std::vector<TZbrojenieBelki> zbb;
  std::vector<TPretMiejsca> zbe;
  const PlikZadania pzbb = w.Plik("ZBB", sizeof(TZbrojenieBelki));
  const PlikZadania pzbe = w.Plik("ZBE", sizeof(TPretMiejsca));
  if (!CzytajPlik(w, pzbb, zbb) || !CzytajPlik(w, pzbe, zbe)) return false;
  // The current place, else the last one stored.
  std::int32_t n = Okno.MenuWym.Miejsce.Numer;
  if (n <= 0 || std::none_of(zbe.begin(), zbe.end(), [n](const TPretMiejsca& p) { return p.Miejsce == n; }))
    for (const TPretMiejsca& p : zbe) n = std::max(n, p.Miejsce);
  if (n <= 0 || static_cast<std::size_t>(n) > zbb.size()) return false;
  TMiejscePreta& m = Okno.MenuWym.Miejsce;
  m = TMiejscePreta{};
  m.Numer = n;
  m.Rekord = zbb[static_cast<std::size_t>(n - 1)];
  for (const TPretMiejsca& p : zbe)
    if (p.Miejsce == n) {
      m.PretyMiejsca.push_back(p);
      m.Prety.push_back(p.Pret);
    }
  StanProjektuMiejsca& st = w.ProjektMiejscaPreta;
  st.Pokazane = true;
  st.Prety = m.PretyMiejsca;
  w.Rysunek.KomunikatRysunku = " ";
  // A design that stops opens the place's data.
  if (ObliczMiejscePreta(w, m.Rekord, m.PretyMiejsca) != 0) {
    st.Miejsce = 0;
    st.Szkic.TrybSzkicuElementu = false;
    if (!DaneMiejscaPreta(false)) {
      Okno.PaintBoxSzkicPaint();
      return false;
    }
  }
  st.Miejsce = n;
  // The place picked again is shown in its sketch.
  st.Szkic.TrybSzkicuElementu = true;
  PokazDrugiKierunek();
  Okno.PaintBoxSzkicPaint();
  return true;
}

void MiejscaZelbetuOkna::PokazDrugiKierunek() {
  const TypModeluZadania t = w_.TypModelu();
  const bool dwie = t == TypModeluZadania::Rama3D || t == TypModeluZadania::Powloka ||
                    t == TypModeluZadania::PowlokaZebra;
  const StanProjektuMiejsca& st = w_.ProjektMiejscaPreta;
  if (t == TypModeluZadania::Plyta && MiejsceSlupa(st.Rekord)) {
    // A column under a plate shows its other direction's bars when it has
    // bars about both axes and each face is laid out by the direction that
    // needs more: more than two bars at face 1 in both directions.
    const TZbrojenieBelki& r = st.Rekord;
    const double udzial = r.PlaszczyznaZginania ? r.UdzialMomentuY : r.UdzialMomentuX;
    std::int32_t pierwszy = 0, drugi = 0, naprzeciw = 0, naprzeciwDrugi = 0;
    for (const TPrzekrojMiejsca& p : st.Przekroje) {
      pierwszy = std::max(pierwszy, p.nDol), drugi = std::max(drugi, p.nY1);
      naprzeciw = std::max(naprzeciw, p.nGora), naprzeciwDrugi = std::max(naprzeciwDrugi, p.nY2);
    }
    const bool dwaKierunki = pierwszy + naprzeciw > 0 && drugi + naprzeciwDrugi > 0;
    const bool widoczny = st.Szkic.TrybSzkicuElementu && st.Miejsce > 0 && dwaKierunki && udzial != 1 &&
                          !(udzial < 0) && pierwszy > 2 && drugi > 2;
    if (widoczny)
      Okno.SpeedButtonDrugi.SetBounds(Okno.PanelSzkic.Width() - Okno.SpeedButtonDrugi.Width(), Okno.SpeedButtonZakoncz.Top(),
                                 Okno.SpeedButtonDrugi.Width(), Okno.SpeedButtonDrugi.Height());
    Okno.SpeedButtonDrugi.SetVisible(widoczny);
    return;
  }
  Okno.SpeedButtonDrugi.SetVisible(dwie && st.Miejsce > 0 && !st.Przekroje.empty());
}

// The place's bending plane turned over (My and Mz) and the place designed
// in it; a plane that cannot be designed gives its message, and the place
// stays as it was, designed in its old plane.
void MiejscaZelbetuOkna::SpeedButtonDrugiClick() {
  Wyniki& w = w_;
  StanProjektuMiejsca& st = w.ProjektMiejscaPreta;
  // A column under a plate is designed about both axes: the sketch turns
  // to the other direction, its section and its faces' bars.
  if (w.TypModelu() == TypModeluZadania::Plyta && MiejsceSlupa(st.Rekord)) {
    st.Rekord.PlaszczyznaZginania = st.Rekord.PlaszczyznaZginania == 0 ? 1 : 0;
    st.Szkic.DrugiKierunekSlupa = !st.Szkic.DrugiKierunekSlupa;
    Okno.PaintBoxSzkicPaint();
    return;
  }
  if (st.Miejsce <= 0) return;
  std::vector<TZbrojenieBelki> zbb;
  const PlikZadania plik = w.Plik("ZBB", sizeof(TZbrojenieBelki));
  if (!CzytajPlik(w, plik, zbb) || static_cast<std::size_t>(st.Miejsce) > zbb.size()) return;
  TZbrojenieBelki r = zbb[static_cast<std::size_t>(st.Miejsce - 1)];
  const std::vector<TPretMiejsca> prety = st.Prety;
  r.PlaszczyznaZginania = r.PlaszczyznaZginania == 0 ? 1 : 0;
  if (ObliczMiejscePreta(w, r, prety) != 0) {
    r = zbb[static_cast<std::size_t>(st.Miejsce - 1)];
    (void)ObliczMiejscePreta(w, r, prety);  // its message is shown where a section fails
  } else {
    zbb[static_cast<std::size_t>(st.Miejsce - 1)] = r;
    if (!ZapisUdany(w, plik, plik.ZapiszWszystkie(zbb))) return;
    if (Okno.MenuWym.Miejsce.Numer == st.Miejsce) Okno.MenuWym.Miejsce.Rekord = r;
  }
  Okno.PaintBoxSzkicPaint();
}

bool MiejscaZelbetuOkna::MyszNumeruMiejsca(ui::MouseButton b, int x, int y) {
  if (b != ui::mbLeft) return true;
  Wyniki& w = w_;
  const std::int32_t pret = PretWskazany(w, x, y);
  if (pret == 0) return true;
  std::vector<TPretMiejsca> zbe;
  if (!CzytajPlik(w, w.Plik("ZBE", sizeof(TPretMiejsca)), zbe)) return true;
  const auto p = std::find_if(zbe.begin(), zbe.end(),
                              [pret](const TPretMiejsca& r) { return r.Pret == pret && r.Miejsce > 0; });
  if (p == zbe.end()) return true;
  // The picked place becomes the current one and is designed again.
  Okno.MenuWym.Miejsce.Numer = p->Miejsce;
  Okno.MenuWym.Wybor = WyborWymiarowania::Brak;
  w.Rysunek.WyborWToku = false;
  w.Rysunek.Metoda = MetodaWyboru::Brak;
  w.Rysunek.KomunikatRysunku.clear();
  Okno.PokazMenuWyboru(false);
  Okno.UstawDostepPrzyciskow(true);
  (void)PowtorzOstatnieMiejsce();  // a design that stops opens its data itself
  return true;
}

}  // namespace qd6::wyniki
