// The soil layer in the results window: the button "Grunt", the menu
// PopupMenuGrunt and the assignment of soils to the cells of the soil grid.
#include "results/okno/grunt/grunt_okna.h"

#include <algorithm>
#include <string>

#include "komunikaty/komunikat_sufler.h"
#include "common/liczby.h"
#include "common/rekordy_podpor.h"
#include "results/dialogi/odchylka.h"
#include "results/grunt/dialog_danych_gruntu.h"
#include "results/grunt/naprezenia_gruntu.h"
#include "results/grunt/plyta_gruntu.h"
#include "results/grunt/rekordy_gruntu.h"
#include "results/grunt/siatka_gruntu.h"
#include "results/okno/grunt/wykres_gruntu.h"
#include "results/okno/grunt/wykres_w_pionie.h"
#include "results/listy/otwieracze.h"
#include "results/okno/dialogi_widoku.h"
#include "results/okno/fragmenty/fragmenty_okna.h"
#include "results/okno/menu_widoku_okna.h"
#include "results/okno/okno_wynikow.h"
#include "results/okno/zelbet/zelbet_okna.h"
#include "results/rysunki/grunt_rysunek.h"
#include "results/sily_pretow.h"
#include "results/warstwy.h"
#include "ui/aplikacja.h"

namespace qd6::wyniki {

namespace {


bool Warstwowe(const Wyniki& w) { return w.NaglowekZadania.RodzajPodloza == 1; }

// The soil numbers of the cells as the element map's values (1-based).
void GruntyNaMapie(Wyniki& w) {
  const std::vector<int>& g = w.Grunt.Grunty;
  w.Plaskie.WartosciMapy.assign(g.size() + 1, 0);
  for (std::size_t k = 0; k < g.size(); ++k) w.Plaskie.WartosciMapy[k + 1] = g[k];
  w.Plaskie.JednostkaMapy = "Grunt";
}

// The read-outs of the soil layer: their nodes belong to the grid.
void UsunOdczytyGruntu(Wyniki& w) {
  auto& m = w.Rysunek.MiejscaOdczytu;
  m.erase(std::remove_if(m.begin(), m.end(), [](const TMiejsceOdczytu& x) { return x.Rodzaj == kOdczytGruntu; }),
          m.end());
}

std::string StatusGruntu(int n, bool legenda) {
  return "Grunt nr " + std::to_string(n) + (legenda ? " (zmiana po kliknięciu na legendę)" : " - wybierz miejsce");
}

}  // namespace

GruntOkna::GruntOkna(Wyniki& w, TFormWyniki& okno) : Okno(okno), Gr(okno, "PopupMenuGrunt"), w_(w) {
  Gr.Dodaj(nullptr, "ZalozeniaGrunt", "Założenia..")->OnClick = [this](ui::Component*) { ZalozeniaGruntClick(); };
  // Stresses or settlements.
  Gr.Dodaj(nullptr, "SigmaGrunt", "Naprężenia", 1)->OnClick = [this](ui::Component*) {
    w_.Grunt.Naprezenia = true;
    // Stresses are shown from 1 m down.
    if (w_.NaglowekZadania.GlebokoscGruntu < 1) w_.NaglowekZadania.GlebokoscGruntu = 1;
    Przelicz();
  };
  Gr.Dodaj(nullptr, "OsiadanieGrunt", "Osiadanie", 1)->OnClick = [this](ui::Component*) {
    TStanGruntu& G = w_.Grunt;
    // Settlements start at the surface, where their scale is found.
    if (G.Naprezenia || G.CzynnikWezlow == 0) w_.NaglowekZadania.GlebokoscGruntu = 0;
    G.Naprezenia = false;
    Przelicz();
  };
  Gr.Dodaj(nullptr, "RazemGrunt", "+ pierwotne")->OnClick = [this](ui::Component*) {
    if (w_.Sufler.PokazSuflera) PokazOpisHasla(w_.Sufler, 1, "Naprężenia pierwotne");
    w_.Grunt.Pierwotne = !w_.Grunt.Pierwotne;
    Przelicz();
  };
  Gr.Dodaj(nullptr, "GlebokoscGrunt", "Głebokość..")->OnClick = [this](ui::Component*) {
    if (w_.Sufler.PokazSuflera) PokazOpisHasla(w_.Sufler, 1, "Głębokość");
    ZmienGlebokoscGruntu();
  };
  // How the values are drawn.
  const std::pair<const char*, const char*> prezentacje[] = {
      {"MapyGrunt", "Mapy"}, {"LinieGrunt", "Izolinie"}, {"WidokiGrunt", "Widoki"}, {"LiczbyGrunt", "Liczby"}};
  for (int i = 0; i < 4; ++i) {
    const PokazGruntu pr = static_cast<PokazGruntu>(i);
    Gr.Dodaj(nullptr, prezentacje[i].first, prezentacje[i].second, 2)->OnClick = [this, pr](ui::Component*) {
      w_.Rysunek.TrybWykresu = false;
      Okno.PanelLegenda.SetVisible(false);
      Okno.PanelWLegenda.SetVisible(false);
      w_.Grunt.Pokaz = pr;
      ZaznaczMenu();
      Okno.PaintBoxSzkicPaint();
    };
  }
  Gr.DodajOpisyIzolinii(Gr.Dodaj(nullptr, "OpisIzoliniiGr", "Opis izolinii"), "Gr", [this](ui::MenuItem* p, int odstep) {
    p->SetChecked(true);
    w_.Plaskie.Menu.OdstepOpisowIzolinii = odstep;
    Okno.PaintBoxSzkicPaint();
  });
  Gr.Dodaj(nullptr, "SkalaGr", "Skala..")->OnClick = [this](ui::Component*) {
    Okno.UstawSkaleRzednych(w_.Rysunek.SkalaWidokow);
  };
  Gr.Dodaj(nullptr, "MnoznikGr", "Mnożnik..")->OnClick = [this](ui::Component*) {
    Okno.UstawMnoznikSkali(w_.Grunt.Pokaz == PokazGruntu::Widoki);
    Okno.PaintBoxSzkicPaint();
  };
  Gr.Dodaj(nullptr, "OdczytyGrunt", "Odczyt")->OnClick = [this](ui::Component*) { OdczytGruntu(); };
  Gr.Dodaj(nullptr, "PokazOdczytyGrunt", "Pokaż odczyty")->OnClick = [this](ui::Component*) {
    w_.Grunt.PokazOdczyty = !w_.Grunt.PokazOdczyty;
    ZaznaczMenu();
    Okno.PaintBoxSzkicPaint();
  };
  Gr.Dodaj(nullptr, "ListaGrunt", "Lista")->OnClick = [this](ui::Component*) { ListaGruntu(); };
  Gr.Dodaj(nullptr, "StaraListaGrunt", "Stara lista")->OnClick = [this](ui::Component*) { StaraListaGruntClick(); };
  Gr.Dodaj(nullptr, "WPionieGrunt", "W pionie")->OnClick = [this](ui::Component*) { WykresWPionie(Okno); };
  DodajWykresyGruntu(*this);

  Okno.SpeedButtonGrunt.OnClick = [this](ui::Component*) { SpeedButtonGruntClick(); };
  // While soils are assigned a legend swatch makes its number the current
  // soil; the swatch keeps what it does in the other layers.
  if (Okno.Powierzchnie)
    for (std::size_t k = 0; k < Okno.Powierzchnie->Pola.size() && k < 20; ++k) {
      ui::Panel& pole = *Okno.Powierzchnie->Pola[k];
      const int n = static_cast<int>(k) + 1;
      pole.OnClick = [this, n, inny = pole.OnClick](ui::Component* c) {
        if (inny) inny(c);
        if (!w_.Grunt.Przypisywanie) return;
        w_.Grunt.NumerGruntu = n;
        w_.Rysunek.KomunikatRysunku = "Grunt nr " + std::to_string(n) + " - wybierz miejsca";
        Okno.PaintBoxSzkicPaint();
      };
    }
  // "Zakończ" ends the assignment of soils; any other pick as before.
  auto zakoncz = Okno.SpeedButtonZakoncz.OnClick;
  Okno.SpeedButtonZakoncz.OnClick = [this, zakoncz](ui::Component* c) {
    if (w_.Grunt.Przypisywanie) return ZakonczZadawanieGruntu();
    if (odczyt_) return ZakonczOdczytGruntu();
    if (zakoncz) zakoncz(c);
  };
}

void GruntOkna::SpeedButtonGruntClick() {
  Wyniki& w = w_;
  if (w.Sufler.PokazSuflera) PokazOpisHasla(w.Sufler, 1, "Grunt");
  Okno.PunktMenu = ui::Mouse().CursorPos();
  if (Okno.Powierzchnie && Okno.Powierzchnie->PanelWiodaca) Okno.Powierzchnie->PanelWiodaca->SetVisible(false);
  // The RC layer's data-set panel belongs to its layer.
  if (Okno.Powierzchnie && Okno.Powierzchnie->Zelbet) Okno.Powierzchnie->Zelbet->PanelZestaw.SetVisible(false);
  // A plate with beams shows its plane elements alone under the soil.
  if (!w.SiatkaGruntu && w.LiczbaPlaskich() > 0 && w.LiczbaPretow() > 0 && Okno.Fragmenty) Okno.Fragmenty->TylkoPlaskieClick();
  PokazGrunt();
}

void GruntOkna::UtworzKontur() {
  Wyniki& w = w_;
  WyznaczKrawedzieBrzegowe(w, false);
  if (!w.Grunt.Kontur.empty()) return;
  for (const auto& k : w.KrawedzieSwobodne) {
    const auto n = static_cast<std::int32_t>(w.WspolrzedneWezlow.size());
    if (k[0] < 1 || k[1] < 1 || k[0] > n || k[1] > n) continue;
    w.Grunt.Kontur.push_back({w.WspolrzedneWezlow[k[0] - 1], w.WspolrzedneWezlow[k[1] - 1]});
  }
}

void GruntOkna::PokazGrunt() {
  Wyniki& w = w_;
  TFormWyniki& F = Okno;
  TStanGruntu& G = w.Grunt;
  F.PanelWymiar.SetVisible(false);
  F.PanelSklad.SetVisible(false);
  const bool nowa = !w.SiatkaGruntu;
  if (nowa) {
    F.ZamknijWynikiWidoku();
    UtworzKontur();
  }
  w.Warstwa.ModelUgiety = false;
  // No envelope under the soil.
  if (w.BiezacyWariant <= 0) w.BiezacyWariant = 1;
  F.SpeedButtonObwiednia.SetVisible(false);
  F.OpiszWariant();
  F.KolorujPrzyciskiWynikow();
  F.SpeedButtonGrunt.GetFont().Color = ui::clPurple;
  WlaczWarstwe(w.Warstwa, WarstwaRysunku::NaprezeniaGruntu);
  if (nowa) {
    G.Pokaz = PokazGruntu::Mapy;
    w.Plaskie.WartosciMapy.clear();
    w.Listy.OstatnieWezlyGruntu.clear();
  }
  if (w.NaglowekZadania.SzerokoscGruntu == 0) {
    F.PaintBoxSzkicPaint();
    if (!ZadajDaneGruntu()) return;
  }
  if (nowa) {
    UsunOdczytyGruntu(w);
    if (!UtworzSiatkeGruntu(w)) return;
    if (!w.Plik("SGR", sizeof(TGruntKomorki)).Istnieje()) {
      if (Warstwowe(w)) return ZadajGruntWokolPlyty();
      // The half-space is one soil everywhere.
      if (!ZapiszGruntyKomorek(w, std::vector<int>(w.WspolrzedneWezlow.size(), 1))) return;
    }
    if (!OdporWezlowWariantu(w)) return;
    if (!PoliczNaprezeniaGruntu(w)) return ZalozeniaGruntClick();
  }
  F.PaintBoxSzkicPaint();
  ZaznaczMenu();
  Gr.Menu.Popup(F.PunktMenu.X, F.PunktMenu.Y);
  F.SpeedButtonFragment.SetVisible(false);
}

bool GruntOkna::ZadajDaneGruntu() {
  Wyniki& w = w_;
  Okno.UstawDostepPrzyciskow(false);
  TFormDaneGrunt f(w, [this] { Okno.SpeedButtonRys.Click(); });
  const int wynik = PokazWMiejscu(w, f);
  Okno.UstawDostepPrzyciskow(true);
  if (wynik != ui::mrOk) return false;
  // The grid changes: the soils assigned to its cells no longer fit.
  const PlikZadania sgr = w.Plik("SGR", sizeof(TGruntKomorki));
  if (sgr.Istnieje() && !UsunPlik(w, sgr)) return false;
  w.Grunt.NumerGruntu = 1;
  return true;
}

void GruntOkna::ZalozeniaGruntClick() {
  Wyniki& w = w_;
  TStanGruntu& G = w.Grunt;
  // The soils assigned so far are shown under the dialog.
  if (Warstwowe(w) && w.SiatkaGruntu && CzytajGruntyKomorek(w, G.Srodki.size(), 0, G.Grunty)) {
    WlaczWarstwe(w.Warstwa, WarstwaRysunku::ZalozeniaGruntu);
    GruntyNaMapie(w);
    Okno.PaintBoxSzkicPaint();
  }
  UsunOdczytyGruntu(w);
  if (ZadajDaneGruntu()) {
    if (!UtworzSiatkeGruntu(w)) return;
    w.Listy.OstatnieWezlyGruntu.clear();
    if (Warstwowe(w) && !w.Plik("SGR", sizeof(TGruntKomorki)).Istnieje()) return ZadajGruntWokolPlyty();
    if (!w.Plik("SGR", sizeof(TGruntKomorki)).Istnieje() &&
        !ZapiszGruntyKomorek(w, std::vector<int>(w.WspolrzedneWezlow.size(), 1)))
      return;
    if (!OdporWezlowWariantu(w)) return;
  }
  WlaczWarstwe(w.Warstwa, WarstwaRysunku::NaprezeniaGruntu);
  Przelicz();
}

bool GruntOkna::Przelicz() {
  Wyniki& w = w_;
  const bool ok = w.SiatkaGruntu && PoliczNaprezeniaGruntu(w);
  ZaznaczMenu();
  Okno.PaintBoxSzkicPaint();
  return ok;
}

void GruntOkna::ZmienGlebokoscGruntu() {
  Wyniki& w = w_;
  TNaglowekZadania& h = w.NaglowekZadania;
  TFormOdchylka f(w);
  f.SetCaption("Głębokość");
  f.EditOdchylka.SetText(FormatujWartosc(w.Liczby, 0, 4, 4, h.GlebokoscGruntu + 1.0) + " m");
  if (PokazWMiejscu(w, f) != ui::mrOk) return;
  h.GlebokoscGruntu = static_cast<float>(std::max(0.0, TekstNaLiczbe(w.Liczby, f.EditOdchylka.Text())));
  if (w.Grunt.Naprezenia && h.GlebokoscGruntu < 1) {
    Komunikat(w, "INFORMACJA", "Przyjęto głębokość = 1 m");
    h.GlebokoscGruntu = 1;
  }
  Przelicz();
}

void GruntOkna::ZadajGruntWokolPlyty() {
  Wyniki& w = w_;
  TFormWyniki& F = Okno;
  TStanGruntu& G = w.Grunt;
  if (!F.MenuWidoku->RzutNaXY.Checked()) F.MenuWidoku->RzutNaXY.Click();
  // The proposal: each cell takes the profile of the plate's subsoil under
  // it, 0 where there is none.
  TPlytaGruntu p;
  std::vector<TPodlozeElementu> egr;
  if (!CzytajPlyteGruntu(w, p) || !CzytajPlik(w, w.Plik("EGR", sizeof(TPodlozeElementu)), egr)) return;
  std::vector<double> profil(p.Elementy.size(), 0);
  for (std::size_t e = 0; e < p.Numery.size(); ++e)
    for (const TPodlozeElementu& r : egr)
      if (r.Element > 0 && r.Element == p.Numery[e]) {
        profil[e] = r.Opis;
        break;
      }
  TGeometriaSiatki g;
  g.Nx = G.Nx;
  g.Ny = G.Ny;
  g.Srodki = G.Srodki;
  for (const Punkt3& q : w.WspolrzedneWezlow) g.Wezly.push_back({q[0], q[1]});
  const std::vector<double> v = WartosciPodElementami(g, p.Wezly, p.Elementy, profil, 0);
  G.Grunty.assign(v.size(), 0);
  for (std::size_t k = 0; k < v.size(); ++k) G.Grunty[k] = static_cast<int>(v[k]);

  G.Przypisywanie = true;
  G.NumerGruntu = 1;
  WlaczWarstwe(w.Warstwa, WarstwaRysunku::ZalozeniaGruntu);
  GruntyNaMapie(w);
  // With the legend on the screen its boxes are offered for the choice of
  // the soil number.
  const bool legenda = F.Powierzchnie && F.PanelLegenda.Visible();
  ZacznijWyborOknem(StatusGruntu(1, legenda));
  if (legenda) {
    auto& pola = F.Powierzchnie->Pola;
    for (std::size_t k = 0; k < pola.size() && k < 20; ++k) {
      pola[k]->SetHint("Grunt nr " + std::to_string(k + 1));
      pola[k]->SetCursor(ui::crHandPoint);
    }
  }
  F.PaintBoxSzkicPaint();
  F.PanelWLegenda.SetVisible(false);
}

bool GruntOkna::Mysz(bool wDol, ui::MouseButton b, int x, int y) {
  if ((!w_.Grunt.Przypisywanie && !odczyt_) || b != ui::mbLeft) return false;
  ui::TRect okno{};
  if (!przeciagane_.Mysz(wDol, x, y, okno)) return true;
  if (w_.Grunt.Przypisywanie) {
    PrzypiszGruntWybranym(okno);
    return true;
  }
  // Each picked node once among the read-outs.
  auto& m = w_.Rysunek.MiejscaOdczytu;
  for (std::int32_t n : NumeryPozycji(WyborWezlowOknem(w_, okno, false))) {
    const bool jest = std::any_of(m.begin(), m.end(), [n](const TMiejsceOdczytu& x) {
      return x.Rodzaj == kOdczytGruntu && x.Wezel == n;
    });
    if (jest) continue;
    TMiejsceOdczytu nowe{};
    nowe.Rodzaj = kOdczytGruntu;
    nowe.Wezel = n;
    m.push_back(nowe);
  }
  Okno.PaintBoxSzkicPaint();
  return true;
}

void GruntOkna::ZacznijWyborOknem(const std::string& komunikat) {
  TFormWyniki& F = Okno;
  TStanRysunku& r = w_.Rysunek;
  r.WyborWToku = true;
  r.Metoda = MetodaWyboru::Okno;
  F.PokazMenuWyboru(true);
  F.OknoWybor.SetChecked(true);
  F.SpeedButtonZakoncz.SetVisible(true);
  F.UstawDostepPrzyciskow(false);
  r.KomunikatRysunku = komunikat;
}

void GruntOkna::ZakonczWyborOknem() {
  TFormWyniki& F = Okno;
  TStanRysunku& r = w_.Rysunek;
  r.WyborWToku = false;
  r.Metoda = MetodaWyboru::Brak;
  r.KomunikatRysunku.clear();
  F.OknoWybor.SetChecked(false);
  F.PokazMenuWyboru(false);
  F.SpeedButtonZakoncz.SetVisible(false);
  F.UstawDostepPrzyciskow(true);
}

void GruntOkna::OdczytGruntu() {
  Wyniki& w = w_;
  TFormWyniki& F = Okno;
  if (w.Sufler.PokazSuflera) PokazOpisHasla(w.Sufler, 1, "Grunt/Odczyt");
  F.PanelSklad.SetVisible(false);
  w.Grunt.PokazOdczyty = true;
  odczyt_ = true;
  ikonyPrzedOdczytem_ = w.Rysunek.Pokaz.IkonyWezlow;
  w.Rysunek.Pokaz.IkonyWezlow = true;
  F.IkonyWezlow.SetChecked(true);
  ZacznijWyborOknem(w.Grunt.Naprezenia ? "Odczyt naprężeń - wybierz węzły" : "Odczyt osiadań - wybierz węzły");
  F.PaintBoxSzkicPaint();
}

void GruntOkna::ZakonczOdczytGruntu() {
  Wyniki& w = w_;
  TFormWyniki& F = Okno;
  odczyt_ = false;
  przeciagane_.Przerwij();
  w.Rysunek.Pokaz.IkonyWezlow = ikonyPrzedOdczytem_;
  F.IkonyWezlow.SetChecked(ikonyPrzedOdczytem_);
  ZakonczWyborOknem();
  ZaznaczMenu();
  F.PaintBoxSzkicPaint();
}

void GruntOkna::PrzypiszGruntWybranym(const ui::TRect& o) {
  Wyniki& w = w_;
  TStanGruntu& G = w.Grunt;
  for (std::int32_t e : WyborOknem(w, o, RodzajWyboru::Plaskie))
    if (e >= 1 && static_cast<std::size_t>(e) <= G.Grunty.size()) G.Grunty[static_cast<std::size_t>(e - 1)] = G.NumerGruntu;
  GruntyNaMapie(w);
  w.Rysunek.ZbiorWyboru.clear();
  Okno.PaintBoxSzkicPaint();
}

void GruntOkna::ZakonczZadawanieGruntu() {
  Wyniki& w = w_;
  TFormWyniki& F = Okno;
  TStanGruntu& G = w.Grunt;
  bool zmiana = false;
  for (int& n : G.Grunty)
    if (n == 0) n = G.NumerGruntu, zmiana = true;
  const bool zapisany = ZapiszGruntyKomorek(w, G.Grunty);
  G.Przypisywanie = false;
  ZakonczWyborOknem();
  if (F.Powierzchnie)
    for (auto& pole : F.Powierzchnie->Pola) {
      pole->SetHint("");
      pole->SetCursor(ui::crDefault);
    }
  if (zmiana) {
    GruntyNaMapie(w);
    F.PaintBoxSzkicPaint();
    Komunikat(w, "INFORMACJA", "W pozostałych miejscach", "przyjęto grunt nr: " + std::to_string(G.NumerGruntu));
  }
  if (!zapisany) return;
  WlaczWarstwe(w.Warstwa, WarstwaRysunku::NaprezeniaGruntu);
  w.Plaskie.WartosciMapy.clear();
  if (!OdporWezlowWariantu(w)) return;
  Przelicz();
  Gr.Menu.Popup(F.PunktMenu.X, F.PunktMenu.Y);
}

void GruntOkna::ZaznaczMenu() {
  const TStanGruntu& G = w_.Grunt;
  Gr.Pozycja("SigmaGrunt")->SetChecked(G.Naprezenia);
  Gr.Pozycja("OsiadanieGrunt")->SetChecked(!G.Naprezenia);
  Gr.Pozycja("RazemGrunt")->SetVisible(G.Naprezenia);
  Gr.Pozycja("RazemGrunt")->SetChecked(G.Pierwotne);
  Gr.Pozycja("GlebokoscGrunt")->SetVisible(G.Naprezenia);
  const char* nazwy[4] = {"MapyGrunt", "LinieGrunt", "WidokiGrunt", "LiczbyGrunt"};
  for (int i = 0; i < 4; ++i) Gr.Pozycja(nazwy[i])->SetChecked(static_cast<int>(G.Pokaz) == i);
  Gr.Pozycja("OpisIzoliniiGr")->SetVisible(G.Pokaz == PokazGruntu::Izolinie);
  for (auto& [p, odstep] : Gr.OpisyIzolinii) p->SetChecked(odstep == w_.Plaskie.Menu.OdstepOpisowIzolinii);
  Gr.Pozycja("SkalaGr")->SetVisible(G.Pokaz == PokazGruntu::Widoki);
  Gr.Pozycja("MnoznikGr")->SetVisible(G.Pokaz == PokazGruntu::Liczby);
  const auto& m = w_.Rysunek.MiejscaOdczytu;
  Gr.Pozycja("PokazOdczytyGrunt")->SetVisible(
      std::any_of(m.begin(), m.end(), [](const TMiejsceOdczytu& x) { return x.Rodzaj == kOdczytGruntu; }));
  Gr.Pozycja("PokazOdczytyGrunt")->SetChecked(G.PokazOdczyty);
  ZaznaczWykresyGruntu(*this);
  Gr.Pozycja("StaraListaGrunt")->SetVisible(!w_.Listy.OstatnieWezlyGruntu.empty());
}

}  // namespace qd6::wyniki
