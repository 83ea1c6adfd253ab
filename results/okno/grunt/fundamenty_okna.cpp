// The foundation hand-off of the results window: "Projektowanie stopy",
// "Projektowanie ławy" and "Projektowanie ściany" pick a footing's support
// or the end nodes of a strip footing or wall, write the place's data file
// into the task folder and start the outside design program on it, which
// takes the file away once it has read it. Also the level pick of the
// punching check on a shell shown over several levels.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <string>
#include <thread>
#include <vector>

#include "komunikaty/komunikat.h"
#include "komunikaty/komunikat_sufler.h"
#include "common/plik_tekstowy.h"
#include "common/rekordy_modelu.h"
#include "common/rekordy_podpor.h"
#include "platform/pliki.h"
#include "platform/procesy.h"
#include "results/fundamenty.h"
#include "results/okno/grunt/dialog_dlugosci_lawy.h"
#include "results/okno/zelbet/dialog_obciazen_miejsca.h"
#include "results/okno/dialogi_widoku.h"
#include "results/okno/menu_widoku_okna.h"
#include "results/okno/okno_wynikow.h"
#include "results/okno/grunt/fundamenty_okna.h"
#include "results/okno/zelbet/miejsca_zelbetu_okna.h"
#include "results/okno/warianty/warianty_okna.h"
#include "results/rysunki/malarze.h"
#include "results/sciany_odczytu.h"
#include "results/wybor_luku.h"
#include "results/wyniki.h"

namespace qd6::wyniki {

namespace {

const char* ProgramFundamentu(RodzajFundamentu r) {
  return r == RodzajFundamentu::Stopa ? kProgramStopy : r == RodzajFundamentu::Lawa ? kProgramLawy : kProgramMury;
}

const char* DaneFundamentu(RodzajFundamentu r) {
  return r == RodzajFundamentu::Stopa ? kDaneStopy : r == RodzajFundamentu::Lawa ? kDaneLawy : kDaneMury;
}

// How long the outside program may keep its data file before the program
// stops waiting for it (the file is then left where it is).
constexpr int kCzekanieMs = 120000;

}  // namespace

FundamentyOkna::FundamentyOkna(Wyniki& w, TFormWyniki& okno) : w_(w), Okno(okno), Forma(okno) {}

FundamentyOkna::~FundamentyOkna() = default;

void FundamentyOkna::ProjektowanieFundamentu(RodzajFundamentu r) {
  Wyniki& w = w_;
  const std::string program = ProgramFundamentu(r);
  if (!platform::FileExists(Okno.KatalogProgramu + "/" + program)) {
    Komunikat(w, "INFORMACJA", "Brak aplikacji " + program, "Kontakt");
    ZakonczFundament();
    return;
  }
  // A footing drops the strip or wall places shown, a strip the wall
  // places and a wall the strip places: the lines hold one kind at a time.
  MenuWymiarowania& m = Okno.MenuWym;
  const bool sciany = r == RodzajFundamentu::Sciana;
  if ((r == RodzajFundamentu::Stopa && (m.PokazMiejscaLaw.Checked() || m.PokazMiejscaScian.Checked())) ||
      (r == RodzajFundamentu::Lawa && m.PokazMiejscaScian.Checked()) || (sciany && m.PokazMiejscaLaw.Checked())) {
    m.PokazMiejscaLaw.SetChecked(false);
    m.PokazMiejscaScian.SetChecked(false);
    w.MiejscaLawPokazane = w.MiejscaScianPokazane = false;
    UsunScianyOdczytu(w);
    Okno.PaintBoxSzkicPaint();
  }
  // The loads of the place; the footing's may be skipped ("Nie pokazuj
  // więcej"), the strip's and wall's are always asked.
  if (r != RodzajFundamentu::Stopa || !w.OknoObciazenUkryte) {
    TFormWarStopy d(w);
    // "Usuń" when an earlier hand-off of this kind left its data.
    d.SpeedButtonUsun.SetVisible(
        w.Plik(r == RodzajFundamentu::Stopa ? "STO" : r == RodzajFundamentu::Lawa ? "SSC" : "MUR", 1).Istnieje());
    d.SetCaption(r == RodzajFundamentu::Stopa ? "Obciążenie stopy"
                 : r == RodzajFundamentu::Lawa ? "Obciążenie ławy"
                                               : "Obciążenie ściany");
    d.GroupBoxDodaj.SetVisible(r == RodzajFundamentu::Lawa ||
                               (r == RodzajFundamentu::Stopa && w.TypModelu() == TypModeluZadania::Plyta));
    if (r == RodzajFundamentu::Stopa) d.CheckBoxDodaj.SetCaption("Dodaj ciężar słupa");
    d.CiezarSlupow = [this] {
      if (Okno.CiezarSlupow.OnClick) Okno.CiezarSlupow.OnClick(&Okno.CiezarSlupow);
    };
    const int wynik = d.ShowModal();
    Okno.CiezarSlupow.SetChecked(w.Menu.CiezarSlupow);
    if (wynik != ui::mrOk) return;
    Okno.Warianty->CharakterWar.SetChecked(w.Menu.CharakterWar);
    Okno.Warianty->ObliczenWar.SetChecked(w.Menu.ObliczenWar);
    Okno.ZnakiRadiowe();
    Okno.OdswiezWariant();
  }
  // The places of this kind handed off before are shown, and the new ones
  // join them; without any the lines start empty for this kind's file.
  if (r != RodzajFundamentu::Stopa) {
    if (!(sciany ? m.PokazMiejscaScian : m.PokazMiejscaLaw).Checked()) {
      if (w.Plik(sciany ? "SSS" : "SSC", sizeof(std::int32_t)).Istnieje()) {
        PokazMiejscaFundamentow(sciany, false);
      } else {
        UsunScianyOdczytu(w);
        w.LinieScianWPlikuSSS = sciany;
      }
    }
    (sciany ? m.ScianyZbr : m.LawyZbr).SetChecked(true);
  }
  WymiarujFundament(r);
}

void FundamentyOkna::PokazMiejscaFundamentow(bool sciany, bool zMenu) {
  Wyniki& w = w_;
  MenuWymiarowania& m = Okno.MenuWym;
  // From the menu the places show their design reactions led by RZ; before
  // a hand-off the loads dialog has just chosen the values, which stay.
  if (zMenu) {
    BajtNaglowka(w.NaglowekZadania, OgWiodacaReakcji) = 3;
    w.Menu.AutomatEN = true;
    w.Menu.WyborKombEN = w.Menu.SumujObw = w.Menu.WyborObw = false;
    if (w.BiezacyWariant != 0) {
      w.Menu.ObliczenWar = true, w.Menu.CharakterWar = false;
      Okno.Warianty->ObliczenWar.SetChecked(true);
      Okno.Warianty->CharakterWar.SetChecked(false);
    } else {
      w.Menu.ObliczenObw = true, w.Menu.CharakterObw = false;
    }
    Okno.ZnakiRadiowe();
  }
  ui::MenuItem& ta = sciany ? m.PokazMiejscaScian : m.PokazMiejscaLaw;
  const bool pokaz = !ta.Checked();
  ta.SetChecked(pokaz);
  (sciany ? m.PokazMiejscaLaw : m.PokazMiejscaScian).SetChecked(false);
  w.MiejscaLawPokazane = pokaz && !sciany;
  w.MiejscaScianPokazane = pokaz && sciany;
  if (pokaz)
    (void)CzytajLinieScian(w, sciany);  // a file that cannot be read has said so; no places then
  else
    UsunScianyOdczytu(w);
  if (zMenu) Okno.OdswiezWariant();
  Okno.PaintBoxSzkicPaint();
  if (pokaz)
    Okno.NapisNaRysunku(w.BiezacyWariant != 0 ? "Dla wariantu nr: " + std::to_string(w.BiezacyWariant) : "Dla obwiedni",
                   ui::clPurple, 20);
}

void FundamentyOkna::UsunMiejscaFundamentow(bool sciany) {
  Wyniki& w = w_;
  if (!Komunikat(w, "PYTANIE", sciany ? "Usunąć miejsca projektowanych ścian" : "Usunąć miejsca projektowanych ław",
                 "", "Tak", "Nie"))
    return;
  for (const char* ext : sciany ? std::vector<const char*>{"SSS", "MUR"} : std::vector<const char*>{"SSC"}) {
    const PlikZadania plik = w.Plik(ext, 1);
    if (plik.Istnieje() && !UsunPlik(w, plik)) return;
  }
  UsunScianyOdczytu(w);
  Okno.MenuWym.PokazMiejscaLaw.SetChecked(false);
  Okno.MenuWym.PokazMiejscaScian.SetChecked(false);
  w.MiejscaLawPokazane = w.MiejscaScianPokazane = false;
  Okno.PaintBoxSzkicPaint();
}

void FundamentyOkna::UsunMiejscaStopClick() {
  Wyniki& w = w_;
  if (!Komunikat(w, "PYTANIE", "Usunąć miejsca wymiarowania stóp?", "", "Tak", "Nie")) return;
  if (UsunZnacznikiMiejscStop(w)) Okno.PaintBoxSzkicPaint();
}

void FundamentyOkna::MiejscaStopClick() {
  Wyniki& w = w_;
  if (!Komunikat(w, "PYTANIE", "Usunąć miejsca projektowanych stóp", "", "Tak", "Nie")) return;
  if (!UsunZnacznikiMiejscStop(w)) return;
  const PlikZadania sto = w.Plik("STO", 1);
  if (sto.Istnieje()) static_cast<void>(UsunPlik(w, sto));  // its message is shown
  Okno.PaintBoxSzkicPaint();
}

void FundamentyOkna::WymiarujFundament(RodzajFundamentu r) {
  Wyniki& w = w_;
  if (w.Sufler.PokazSuflera)
    PokazOpisHasla(w.Sufler, 1, r == RodzajFundamentu::Stopa ? "Stopa/Wymiar"
                                : r == RodzajFundamentu::Lawa ? "Ława/Wymiar"
                                                              : "Sciana/Wymiar");
  Okno.PanelSklad.SetVisible(false);
  // The nodes that may be picked: point supports for a footing, the
  // supports of wall lines for a strip footing or a wall.
  std::vector<TPodpora> podpory;
  if (!CzytajPlik(w, w.Plik("POD", sizeof(TPodpora)), podpory)) return;
  MaskaFundamentow.assign(w.IndeksyWezlow.size(), 0);
  w.WezlyPodpor.assign(w.WspolrzedneWezlow.size(), 0);
  for (const TPodpora& p : podpory) {
    if ((p.Scienna != 0) != (r != RodzajFundamentu::Stopa)) continue;
    if (p.Wezel < 1 || static_cast<std::size_t>(p.Wezel) >= w.IndeksyWezlow.size()) continue;
    MaskaFundamentow[static_cast<std::size_t>(p.Wezel)] = 1;
    const std::int32_t poz = w.IndeksyWezlow[static_cast<std::size_t>(p.Wezel)];
    if (poz >= 1 && static_cast<std::size_t>(poz) <= w.WezlyPodpor.size()) w.WezlyPodpor[poz - 1u] = 1;
  }
  w.WyborPodpor = r == RodzajFundamentu::Stopa ? 2 : r == RodzajFundamentu::Lawa ? 3 : 4;
  (r == RodzajFundamentu::Stopa ? Okno.OknoWybor : Okno.OdcinekWybor).SetChecked(true);
  WyborFundamentu = r;
  w.TrybLiniiFundamentu = r == RodzajFundamentu::Lawa ? 1 : r == RodzajFundamentu::Sciana ? 2 : 0;
  KonceFundamentu.clear();
  w.Rysunek.WyborWToku = true;
  w.Rysunek.KomunikatRysunku = r == RodzajFundamentu::Stopa ? "Odczyt podpory - wybierz węzły"
                               : r == RodzajFundamentu::Lawa ? "Ława - wybierz skrajne węzły"
                                                             : "Ściana - wybierz skrajne węzły";
  Okno.PaintBoxSzkicPaint();
  Okno.UstawDostepPrzyciskow(false);
  Okno.SpeedButtonZakoncz.SetVisible(true);
}

void FundamentyOkna::ZakonczFundament() {
  if (WyborFundamentu == RodzajFundamentu::Brak) return;
  WyborFundamentu = RodzajFundamentu::Brak;
  w_.TrybLiniiFundamentu = 0;
  w_.WyborPodpor = 0;
  KonceFundamentu.clear();
  w_.Rysunek.WyborWToku = false;
  w_.Rysunek.KomunikatRysunku.clear();
  Okno.UstawDostepPrzyciskow(true);
  Okno.PaintBoxSzkicPaint();
}

bool FundamentyOkna::MyszFundamentu(bool wDol, ui::MouseButton b, int x, int y) {
  Wyniki& w = w_;
  if (WyborFundamentu == RodzajFundamentu::Brak || !w.Rysunek.WyborWToku) return false;
  if (b != ui::mbLeft) return true;
  if (wDol) {
    PoczatekWyboruFundamentu = {x, y};
    return true;
  }
  const std::int32_t wezel = Okno.MiejscaZelbetu->WezelMaskiWOknie(MaskaFundamentow, PoczatekWyboruFundamentu, x, y);
  if (wezel == 0) return true;
  if (WyborFundamentu == RodzajFundamentu::Stopa) {
    PrzekazStope(wezel);
    return true;
  }
  KonceFundamentu.push_back(wezel);
  if (KonceFundamentu.size() < 2) return true;
  const std::vector<std::int32_t> konce = KonceFundamentu;
  KonceFundamentu.clear();
  PrzekazLaweLubSciane(konce[0], konce[1]);
  return true;
}

bool FundamentyOkna::CzekajNaProgramFundamentu(RodzajFundamentu r) {
  Wyniki& w = w_;
  const std::string folder = w.Folder.empty() ? platform::GetCurrentFolder() : w.Folder;
  const std::string plik = folder + "/" + DaneFundamentu(r);
  std::string powod;
  if (!platform::Shell::execute(Okno.KatalogProgramu + "/" + ProgramFundamentu(r), {folder}, folder, &powod)) {
    Komunikat(w, "BŁĄD", powod.empty() ? std::string(ProgramFundamentu(r)) : powod);
    return false;
  }
  // The program has read the data when it has removed the file.
  for (int t = 0; platform::FileExists(plik); t += 100) {
    if (t >= kCzekanieMs) {
      Komunikat(w, "UWAGA", "Program nie odebrał danych", plik);
      return false;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  return true;
}

bool FundamentyOkna::ZapiszDaneFundamentu(RodzajFundamentu r, const std::vector<std::string>& linie) {
  Wyniki& w = w_;
  const std::string folder = w.Folder.empty() ? platform::GetCurrentFolder() : w.Folder;
  const std::string plik = folder + "/" + DaneFundamentu(r);
  if (ZapiszPlikTekstowy(plik, linie)) return true;
  Komunikat(w, "BŁĄD", "Błąd zapisu pliku", plik);
  return false;
}

void FundamentyOkna::PrzekazStope(std::int32_t wezel) {
  Wyniki& w = w_;
  const std::int32_t P = w.IndeksyWezlow[static_cast<std::size_t>(wezel)];
  std::vector<TPodpora> podpory;
  std::vector<TTypPodpory> typy;
  if (!CzytajPlik(w, w.Plik("POD", sizeof(TPodpora)), podpory) ||
      !CzytajPlik(w, w.Plik("TYP", sizeof(TTypPodpory)), typy))
    return;
  const auto s = std::find_if(podpory.begin(), podpory.end(), [wezel](const TPodpora& p) { return p.Wezel == wezel; });
  if (s != podpory.end()) {
    TTypPodpory t{};
    if (s->Typ >= 1 && s->Typ <= typy.size()) t = typy[s->Typ - 1u];
    ObciazeniaStopy o;
    const std::int32_t r = static_cast<std::int32_t>(s - podpory.begin()) + 1;
    if (PoliczObciazeniaStopy(w, r, *s, o) && ZapiszDaneFundamentu(RodzajFundamentu::Stopa, LinieDanychStopy(w, P, t, o)))
      (void)CzekajNaProgramFundamentu(RodzajFundamentu::Stopa);  // its message is shown
  }
  // A node without a support is still a footing place.
  if (std::find(w.ListaMiejscStop.begin(), w.ListaMiejscStop.end(), P) == w.ListaMiejscStop.end())
    w.ListaMiejscStop.push_back(P);
  Okno.PaintBoxSzkicPaint();
}

void FundamentyOkna::PrzekazLaweLubSciane(std::int32_t a, std::int32_t b) {
  Wyniki& w = w_;
  const RodzajFundamentu rodzaj = WyborFundamentu;
  const bool lawa = rodzaj == RodzajFundamentu::Lawa;
  std::vector<TPodpora> podpory;
  std::vector<TTypPodpory> typy;
  if (!CzytajPlik(w, w.Plik("POD", sizeof(TPodpora)), podpory) ||
      !CzytajPlik(w, w.Plik("TYP", sizeof(TTypPodpory)), typy))
    return;
  // The picked nodes: the flagged nodes on the segment between the two
  // clicked ones, ordered from the first.
  const auto& X = w.WspolrzedneWezlow;
  auto punkt = [&](std::int32_t n) {
    const std::int32_t poz = w.IndeksyWezlow[static_cast<std::size_t>(n)];
    return poz >= 1 && static_cast<std::size_t>(poz) <= X.size() ? X[poz - 1u] : Punkt3{0, 0, 0};
  };
  const Punkt3 A = punkt(a), B = punkt(b);
  const double L = std::hypot(B[0] - A[0], B[1] - A[1]);
  const double tol = std::max(1e-6, w.NaglowekZadania.Odchylka > 0 ? w.NaglowekZadania.Odchylka : 0.001);
  std::vector<std::pair<double, std::int32_t>> naOdcinku;
  for (std::size_t n = 1; n < MaskaFundamentow.size(); ++n) {
    if (MaskaFundamentow[n] == 0) continue;
    const Punkt3 p = punkt(static_cast<std::int32_t>(n));
    const double t = L > 0 ? ((p[0] - A[0]) * (B[0] - A[0]) + (p[1] - A[1]) * (B[1] - A[1])) / L : 0;
    const double d = L > 0 ? std::fabs((p[0] - A[0]) * (B[1] - A[1]) - (p[1] - A[1]) * (B[0] - A[0])) / L : 0;
    if (d <= tol && t >= -tol && t <= L + tol) naOdcinku.emplace_back(t, static_cast<std::int32_t>(n));
  }
  std::sort(naOdcinku.begin(), naOdcinku.end());
  std::vector<std::int32_t> wezly;
  for (const auto& [t, n] : naOdcinku) wezly.push_back(n);
  // One support type over the place, and a wall.
  std::int32_t typ = 0;
  bool rozne = false;
  for (const TPodpora& p : podpory) {
    if (!lawa && p.Scienna == 0) continue;
    if (std::find(wezly.begin(), wezly.end(), p.Wezel) == wezly.end()) continue;
    if (typ != 0 && typ != p.Typ) rozne = true;
    typ = p.Typ;
  }
  if (typ == 0 || rozne) {
    Komunikat(w, "UWAGA", lawa ? "W ławie podpory muszą mieć ten sam typ" : "W ścianie podpory muszą mieć ten sam typ");
    Okno.PaintBoxSzkicPaint();
    return;
  }
  const TTypPodpory t = typ <= static_cast<std::int32_t>(typy.size()) ? typy[static_cast<std::size_t>(typ - 1)] : TTypPodpory{};
  if (!JestSciana(t.Rodzaj)) {
    Komunikat(w, "UWAGA", lawa ? "W ławie podporą musi być ściana" : "W ścianie podporą musi być typ Ściana");
    Okno.PaintBoxSzkicPaint();
    return;
  }
  // A strip may be lengthened beyond the picked length; whatever way the
  // dialog closes, the length it holds then serves.
  if (lawa) {
    // The picked line stands on the picture while its length is asked.
    const std::int32_t pa = w.IndeksyWezlow[static_cast<std::size_t>(a)], pb = w.IndeksyWezlow[static_cast<std::size_t>(b)];
    const auto& E = w.Rysunek.PunktyEkranu;
    if (pa >= 1 && pb >= 1 && static_cast<std::size_t>(std::max(pa, pb)) <= E.size())
      RysujLamana(w, Okno.PaintBoxSzkic.Canvas(), E[pa - 1u], E[pb - 1u], nullptr);
    TFormDlLawy d(w, L);
    (void)PokazWMiejscu(w, d);  // its result is not looked at
  }
  // Consecutive nodes of the line that no plane element joins: a warning,
  // the hand-off goes on.
  std::vector<std::int32_t> pozycje;
  for (std::int32_t n : wezly) pozycje.push_back(w.IndeksyWezlow[static_cast<std::size_t>(n)]);
  SprawdzLinieSciany(w, pozycje);
  // The place: its nodes (results numbers) and, for a strip, the length
  // added to it in hundredths of a metre, with its read-out place; the
  // places go to the task's file at the end of the pick.
  DodajLinieSciany(w, pozycje,
                   lawa && w.DlugoscDodatkowaLawy > 0 ? static_cast<std::int32_t>(std::nearbyint(w.DlugoscDodatkowaLawy * 100)) : 0);
  ObciazeniaLawy o;
  if (!PoliczObciazeniaLawy(w, wezly, o)) return;
  const std::vector<std::string> linie =
      lawa ? LinieDanychLawy(w, w.IndeksyWezlow[static_cast<std::size_t>(wezly.front())],
                             w.IndeksyWezlow[static_cast<std::size_t>(wezly.back())], t, L, w.DlugoscDodatkowaLawy, o)
           : LinieDanychMury(w, wezly.front(), wezly.back(), t, L, o);
  if (ZapiszDaneFundamentu(rodzaj, linie)) (void)CzekajNaProgramFundamentu(rodzaj);  // its message is shown
  Okno.PaintBoxSzkicPaint();
}

void FundamentyOkna::WybierzPoziomPrzebicia() {
  Wyniki& w = w_;
  Okno.UstawDostepPrzyciskow(false);
  WyborPoziomuPrzebicia = true;
  w.Rysunek.WyborWToku = true;
  if (!Okno.IkonyWezlow.Checked()) Okno.IkonyWezlow.Click();
  Okno.SpeedButtonZakoncz.SetVisible(true);
  Okno.OknoWybor.SetChecked(true);
  Okno.PaintBoxSzkicPaint();
}

bool FundamentyOkna::MyszPoziomuPrzebicia(bool wDol, ui::MouseButton b, int x, int y) {
  if (!WyborPoziomuPrzebicia || !w_.Rysunek.WyborWToku) return false;
  if (b != ui::mbLeft) return true;
  if (wDol) {
    PoczatekPoziomuPrzebicia = {x, y};
    return true;
  }
  // An empty window keeps the pick waiting.
  if (!PokazPoziomPrzebicia(x, y)) return true;
  WyborPoziomuPrzebicia = false;
  w_.Rysunek.WyborWToku = false;
  Okno.SpeedButtonSlupClick();
  return true;
}

bool FundamentyOkna::PokazPoziomPrzebicia(int x, int y) {
  Wyniki& w = w_;
  // Every shown node may be picked.
  MaskaPoziomuPrzebicia.assign(w.IndeksyWezlow.size(), 0);
  for (std::size_t n = 1; n < w.IndeksyWezlow.size(); ++n) {
    const std::int32_t poz = w.IndeksyWezlow[n];
    if (poz >= 1 && static_cast<std::size_t>(poz) <= w.WidoczneWezly.size() && w.WidoczneWezly[poz - 1u] != 0)
      MaskaPoziomuPrzebicia[n] = 1;
  }
  const std::int32_t wezel = Okno.MiejscaZelbetu->WezelMaskiWOknie(MaskaPoziomuPrzebicia, PoczatekPoziomuPrzebicia, x, y);
  if (wezel == 0) return false;
  auto rzedna = [&w](std::int32_t n) -> const double* {
    const std::int32_t p = w.IndeksyWezlow[static_cast<std::size_t>(n)];
    return p >= 1 && static_cast<std::size_t>(p) <= w.WspolrzedneWezlow.size() ? &w.WspolrzedneWezlow[p - 1u][2] : nullptr;
  };
  const double* zw = rzedna(wezel);
  if (!zw) return false;
  const double z = *zw, odchylka = OdchylkaWyboru(w);
  // The first three nodes of the window lie on one level, each within the
  // pick tolerance of the one before; else the pick waits for another
  // window.
  std::vector<std::uint8_t> dalsze = MaskaPoziomuPrzebicia;
  dalsze[static_cast<std::size_t>(wezel)] = 0;
  double poprzednia = z;
  for (int k = 1; k < 3; ++k) {
    const std::int32_t n = Okno.MiejscaZelbetu->WezelMaskiWOknie(dalsze, PoczatekPoziomuPrzebicia, x, y);
    const double* zn = n == 0 ? nullptr : rzedna(n);
    if (!zn) break;
    dalsze[static_cast<std::size_t>(n)] = 0;
    if (std::fabs(*zn - poprzednia) > odchylka) {
      Komunikat(w, "UWAGA", "Wybrany fragment nie jest poziomy");
      Okno.PaintBoxSzkicPaint();
      return false;
    }
    poprzednia = *zn;
  }
  // The nodes of the task at the picked node's level, hidden ones too.
  const std::vector<std::uint8_t> stare = w.WidoczneWezly;
  bool jest = false;
  for (std::size_t i = 0; i < w.WidoczneWezly.size() && i < w.WspolrzedneWezlow.size(); ++i) {
    w.WidoczneWezly[i] = std::fabs(w.WspolrzedneWezlow[i][2] - z) < odchylka ? 1 : 0;
    jest = jest || w.WidoczneWezly[i] != 0;
  }
  if (!jest) w.WidoczneWezly = stare;
  Okno.MenuWidoku->PowiekszenieJedenDoJeden();
  return jest;
}

void FundamentyOkna::PodlaczFundamenty() {
  auto zakoncz = Okno.SpeedButtonZakoncz.OnClick;
  Okno.SpeedButtonZakoncz.OnClick = [this, zakoncz](ui::Component* c) {
    ZakonczFundament();
    WyborPoziomuPrzebicia = false;
    // The end of the pick also writes the strip or wall places.
    if (zakoncz) zakoncz(c);
    Okno.MenuWym.LawyZbr.SetChecked(false);
    Okno.MenuWym.ScianyZbr.SetChecked(false);
  };
  MenuWymiarowania& m = Okno.MenuWym;
  m.PokazMiejscaLaw.OnClick = [this](ui::Component*) { PokazMiejscaFundamentow(false, true); };
  m.PokazMiejscaScian.OnClick = [this](ui::Component*) { PokazMiejscaFundamentow(true, true); };
  m.UsunMiejscaLaw.OnClick = [this](ui::Component*) { UsunMiejscaFundamentow(false); };
  m.UsunMiejscaScian.OnClick = [this](ui::Component*) { UsunMiejscaFundamentow(true); };
  m.UsunMiejscaStop.OnClick = [this](ui::Component*) { UsunMiejscaStopClick(); };
}

}  // namespace qd6::wyniki
