// The fragment commands of the results window. The flags of the shown part
// and their operations are those of results/fragmenty.h; here the menu
// checks, the window pick, the button's colour and the status panel.
#include "results/okno/fragmenty/fragmenty_okna.h"

#include <algorithm>

#include "komunikaty/komunikat_sufler.h"
#include "common/rekordy_modelu.h"
#include "results/czytanie_zadania.h"

#include "results/fragmenty.h"
#include "results/listy/otwieracze.h"
#include "results/odswiezanie.h"
#include "results/okno/okno_wynikow.h"
#include "results/okno/plaskie/plaskie_okna.h"
#include "results/widok.h"
#include "results/wyniki.h"
#include "ui/aplikacja.h"

namespace qd6::wyniki {

namespace {
// The fragment panel of the status bar.
constexpr std::size_t kPanelFragmentuFragmentyOkna = 6;
}  // namespace

FragmentyOkna::FragmentyOkna(Wyniki& w, TFormWyniki& okno)
    : Okno(okno), w_(w), PopupMenuFragment(&okno, "PopupMenuFragment"), PopupMenuZosUs(&okno, "PopupMenuZosUs") {
  for (ui::MenuItem* m : {&CalyModelFrag, &TylkoPlaskie, &TylkoBelki, &TylkoPodp, &tylkoSlupy, &tylkoSciany})
    m->SetRadioItem(true), m->SetGroupIndex(1);
  for (ui::MenuItem* m : {&ZostawFrag, &UsunFrag}) m->SetRadioItem(true), m->SetGroupIndex(2);
  // The kind of pick checked tells the keep/remove step what it applies.
  for (ui::MenuItem* m : {&FragOkno, &FragWspolrzedne, &FragIJK, &Frag3D, &FragWalec, &FragStozek, &OsieiPoziomy,
                          &GrupyElem})
    m->SetRadioItem(true), m->SetGroupIndex(3);
  ZostawFrag.SetChecked(true);
  ZarysModelu.SetChecked(w.Rysunek.Pokaz.ZarysModelu);
  Okno.SpeedButtonFragment.OnClick = [this](ui::Component*) { LabelFragmentClick(); };
  Okno.SpeedButtonFragment.SetEnabled(true);
  CalyModelFrag.OnClick = [this](ui::Component*) { CalyModelFragClick(); };
  TylkoPlaskie.OnClick = [this](ui::Component*) { TylkoPlaskieClick(); };
  TylkoBelki.OnClick = [this](ui::Component*) { TylkoBelkiClick(); };
  TylkoPodp.OnClick = [this](ui::Component*) { TylkoPodpClick(); };
  tylkoSlupy.OnClick = [this](ui::Component*) { tylkoSlupyClick(); };
  tylkoSciany.OnClick = [this](ui::Component*) { tylkoScianyClick(); };
  FragOkno.OnClick = [this](ui::Component*) { FragOknoClick(); };
  OsieiPoziomy.OnClick = [this](ui::Component*) { OsieiPoziomyClick(); };
  FragWspolrzedne.OnClick = [this](ui::Component*) { FragWspolrzedneClick(); };
  FragIJK.OnClick = [this](ui::Component*) { FragIJKClick(); };
  Frag3D.OnClick = [this](ui::Component*) { Frag3DClick(); };
  FragWalec.OnClick = [this](ui::Component*) { FragWalecClick(); };
  FragStozek.OnClick = [this](ui::Component*) { FragStozekClick(); };
  GrupyElem.OnClick = [this](ui::Component*) { GrupyElemClick(); };
  ZostawFrag.OnClick = [this](ui::Component*) { ZostawUsunClick(true); };
  UsunFrag.OnClick = [this](ui::Component*) { ZostawUsunClick(false); };
  PokazCalyFrag.OnClick = [this](ui::Component*) { PokazCalyFragClick(); };
  PokazUsunFrag.OnClick = [this](ui::Component*) { PokazUsunFragClick(); };
  AktualnyFrag.OnClick = [this](ui::Component*) { AktualnyFragClick(); };
  CofnijF.OnClick = [this](ui::Component*) { CofnijClick(); };
  ZapiszFragment.OnClick = [this](ui::Component*) { ZapiszFragmentClick(); };
  FragMat.OnClick = [this](ui::Component*) { FragMatClick(); };
  FragPrz.OnClick = [this](ui::Component*) { FragPrzClick(); };
  FragGrub.OnClick = [this](ui::Component*) { FragGrubClick(); };
  Okno.PaintBoxPrz.OnPaint = [this](ui::Component*) { PaintBoxPrzPaint(); };
  Okno.UpDownPrz.OnClick = [this](ui::Component*, ui::UDBtnType b) { UpDownPrzClick(b == ui::btNext); };
  ZarysModelu.OnClick = [this](ui::Component*) {
    Okno.ZarysModeluClick();
    ZarysModelu.SetChecked(w_.Rysunek.Pokaz.ZarysModelu);
  };
  // "Zakończ" during the window pick drops the pick.
  auto zakoncz = Okno.SpeedButtonZakoncz.OnClick;
  Okno.SpeedButtonZakoncz.OnClick = [this, zakoncz](ui::Component* c) {
    if (WyborFragmentu || WyborPunktow != PunktyFragmentu::Brak) ZdejmijWezlyDoWyboru();
    WyborFragmentu = false;
    WyborPunktow = PunktyFragmentu::Brak;
    poczatek_.reset();
    if (zakoncz) zakoncz(c);
  };
}

FragmentyOkna::~FragmentyOkna() = default;

void FragmentyOkna::LabelFragmentClick() {
  Okno.UpDownPrz.SetVisible(false);
  Okno.PanelPrz.SetVisible(false);
  Okno.PanelSklad.SetVisible(false);
  Okno.SpeedButtonFragment.SetCaption("Fragment");
  ZapisanyFragment = 0;
  BelkaFragmentu = 0;
  PunktMenu = ui::Mouse().CursorPos();
  if (w_.Sufler.PokazSuflera) PokazOpisHasla(w_.Sufler, 1, w_.Rysunek.StanFragmentu != 0 ? "Fragment/Pokaż" : "Fragment/Wybór");
  MenuZapisanychFragmentow();
  UstawMenuFragmentu();
  MenuBelekPlyty();
  MenuGatunkowStali();
  PopupMenuFragment.Popup(PunktMenu.X, PunktMenu.Y);
}

// The items the fragment shown and the model offer.
void FragmentyOkna::UstawMenuFragmentu() {
  const Wyniki& w = w_;
  const std::uint8_t stan = w.Rysunek.StanFragmentu;
  const bool fragment = stan != 0, plytaBezBelek = stan == 15;
  CofnijF.SetVisible(!w.Rysunek.HistoriaFragmentow.empty());
  CalyModelFrag.SetVisible(fragment);
  AktualnyFrag.SetVisible((!w.PretyWylaczone.empty() || !w.PlaskieWylaczone.empty()) &&
                          stan != static_cast<std::uint8_t>(RodzajFragmentu::Aktualny));
  FragOkno.SetVisible(!plytaBezBelek);
  FragWspolrzedne.SetVisible(!plytaBezBelek);
  FragOkno.SetCaption(w.TypModelu() == TypModeluZadania::BelkaProsta ? "Okno/linia" : "Wybór obszaru");
  ZarysModelu.SetVisible(fragment);
  ZarysModelu.SetChecked(w.Rysunek.Pokaz.ZarysModelu);
  // The surfaces and the half-space in the three-dimensional models.
  const TypModeluZadania typ = w.TypModelu();
  const bool przestrzenny =
      typ == TypModeluZadania::Krata3D || typ == TypModeluZadania::Rama3D || typ == TypModeluZadania::Powloka;
  for (ui::MenuItem* m : {&FragIJK, &Frag3D, &FragWalec, &FragStozek}) m->SetVisible(przestrzenny);
  PokazUsunFrag.SetVisible(fragment && !plytaBezBelek);
  PokazCalyFrag.SetVisible(fragment && !plytaBezBelek && !w.Rysunek.Pokaz.PokazBrzegi);
  // Plane elements only or bars only in a shell that has both.
  const bool oba = w.TypModelu() == TypModeluZadania::Powloka && !w.ElementyPlaskie.empty() &&
                   !w.ElementyPretowe.empty() && !w.Warstwa.Reakcje;
  TylkoPlaskie.SetVisible(oba);
  TylkoBelki.SetVisible(oba);
  // The support fragments belong to the reactions layer.
  TylkoPodp.SetVisible(w.Warstwa.Reakcje && SaPodpory());
  tylkoSlupy.SetVisible(w.Warstwa.Reakcje && JestTypPodpory(3));
  tylkoSciany.SetVisible(w.Warstwa.Reakcje && JestTypPodpory(4));
  // The fragments by a property when the model has more than one of it.
  auto rekordy = [&w](const char* ext, std::size_t rozmiar) {
    std::int64_t n = 0;
    const PlikZadania p = w.Plik(ext, rozmiar);
    if (p.Istnieje()) (void)p.LiczbaRekordow(n);  // the count holds the whole records in every state
    return n;
  };
  bool pret = false, plaski = false;
  for (std::size_t i = 1; i <= w.ElementyPretowe.size() && !pret; ++i) pret = PretWidoczny(w, static_cast<std::int32_t>(i));
  for (std::size_t i = 1; i <= w.ElementyPlaskie.size() && !plaski; ++i)
    plaski = ElementPlaskiWidoczny(w, static_cast<std::int32_t>(i));
  FragPrz.SetVisible(rekordy("PRZ", sizeof(TPrzekroj)) > 1 && pret);
  FragGrub.SetVisible(rekordy("GRU", sizeof(TGrubosc)) > 1 && plaski && !plytaBezBelek);
  FragMat.SetVisible(rekordy("MAT", sizeof(TMaterial)) > 1 && !plytaBezBelek);
  // The axes and levels of .OSP; the groups of .GRP that some element
  // carries.
  OsieiPoziomy.SetVisible(w.Plik("OSP", sizeof(TOsKonstrukcyjna)).Istnieje());
  const bool grupy = std::any_of(w.ElementyPretowe.begin(), w.ElementyPretowe.end(),
                                 [](const TPret& p) { return p.Grupa > 0; }) ||
                     std::any_of(w.ElementyPlaskie.begin(), w.ElementyPlaskie.end(),
                                 [](const TElementPlaski& e) { return e.Grupa > 0; });
  // The soil grid of the subsoil view hides every bar: no groups then.
  GrupyElem.SetVisible(!w.SiatkaGruntu && grupy && w.Plik("GRP", sizeof(TNazwaGrupy)).Istnieje());
}

void FragmentyOkna::ZaznaczRodzaj(ui::MenuItem* rodzaj) {
  for (ui::MenuItem* m : {&CalyModelFrag, &TylkoPlaskie, &TylkoBelki, &TylkoPodp, &tylkoSlupy, &tylkoSciany})
    m->SetChecked(m == rodzaj);
}

void FragmentyOkna::Odswiez() {
  Wyniki& w = w_;
  WyznaczMaksimaWynikow(w);
  PowiekszenieJedenDoJeden(w);
  Okno.PaintBoxSzkicPaint();
}

void FragmentyOkna::OznaczFragment(const char* napis) {
  Okno.SpeedButtonFragment.GetFont().Color = ui::clPurple;
  if (Okno.StatusBar1.Panels.size() > kPanelFragmentuFragmentyOkna) Okno.StatusBar1.Panels[kPanelFragmentuFragmentyOkna].Text = napis;
}

// "[C] Cały model": the panels of the fragment's commands and the member
// design layers go; every element is shown again.
void FragmentyOkna::CalyModelFragClick() {
  Wyniki& w = w_;
  Okno.PanelStrona.SetVisible(false);
  ZaznaczRodzaj(&CalyModelFrag);
  TWarstwaWynikow& t = w.Warstwa;
  t.KlasyStali = t.Drewno = t.Zbrojenie = false;
  Okno.PanelWymLegenda.SetVisible(false);
  Okno.SpeedButtonWymiar.GetFont().Color = ui::clBlue;
  PokazCalyModel(w);
  // A shell showing bar or surface stresses or subgrade reactions: every
  // element is back (the design layers are off, so none is held out) and
  // those layers go with their legend; nothing is computed again.
  const bool powloka = w.TypModelu() == TypModeluZadania::Powloka &&
                       (t.NaprezeniaPretow || t.NaprezeniaPowierzchni || t.Podloze);
  if (powloka) {
    t.NaprezeniaPretow = t.NaprezeniaPowierzchni = t.Podloze = false;
    Okno.PanelLegenda.SetVisible(false);
    Okno.SpeedButtonNaprezenia.GetFont().Color = ui::clBlue;
    Okno.SpeedButtonOdpory.GetFont().Color = ui::clBlue;
  }
  WybraneMaterialy.clear();
  WybranePrzekroje.clear();
  WybraneGrubosci.clear();
  w.Plaskie.Menu.TylkoPlaskie = w.Plaskie.Menu.TylkoBelki = false;
  Okno.SpeedButtonFragment.GetFont().Color = ui::clBlue;
  Okno.SpeedButtonFragment.SetCaption("Fragment");
  if (Okno.StatusBar1.Panels.size() > kPanelFragmentuFragmentyOkna) Okno.StatusBar1.Panels[kPanelFragmentuFragmentyOkna].Text = "Cały";
  Okno.UpDownPrz.SetVisible(false);
  if (powloka) {
    PowiekszenieJedenDoJeden(w);
    Okno.PaintBoxSzkicPaint();
  } else {
    Odswiez();
  }
  // The extent is that of the shown part again.
  w.Rysunek.Pokaz.CalyModelFrag = false;
  CalyModelFrag.SetChecked(false);
  Okno.UstawZakresMenu();
}

// "tylko Powłoki" or "tylko Pręty": the legend and the RC panel go, the
// item checked alone, the elements of its kind shown and the menus set.
void FragmentyOkna::TylkoJedenRodzaj(bool plaskie) {
  Wyniki& w = w_;
  Okno.PanelLegenda.SetVisible(false);
  Okno.PanelWymiar.SetVisible(false);
  ZaznaczRodzaj(plaskie ? &TylkoPlaskie : &TylkoBelki);
  w.Rysunek.Pokaz.CalyModelFrag = false;
  (plaskie ? FragmentTylkoPlaskie : FragmentTylkoPrety)(w);
  w.Plaskie.Menu.TylkoPlaskie = plaskie;
  w.Plaskie.Menu.TylkoBelki = !plaskie;
  Okno.UstawZakresMenu();
  WyznaczMaksimaWynikow(w);
}

void FragmentyOkna::TylkoPlaskieClick() {
  Wyniki& w = w_;
  TylkoJedenRodzaj(true);
  // The surface stresses are computed again over the plane elements left.
  if (w.Warstwa.NaprezeniaPowierzchni && Okno.Powierzchnie) {
    w.Warstwa.NaprezeniaPretow = false;
    Okno.Powierzchnie->Przelicz(false);
  } else {
    Okno.PaintBoxSzkicPaint();
  }
  OznaczFragment("Powłoki");
}

void FragmentyOkna::TylkoBelkiClick() {
  Wyniki& w = w_;
  TylkoJedenRodzaj(false);
  PowiekszenieJedenDoJeden(w);
  // The stresses of the plane elements give way to those of the bars
  // (models whose bars have no stress layer show the bare bars).
  if (w.Warstwa.NaprezeniaPowierzchni) {
    Okno.ZamknijWynikiWidoku();
    Okno.LabelNaprezeniaClick();
  }
  Okno.PaintBoxSzkicPaint();
  OznaczFragment("Pręty");
}

bool FragmentyOkna::WybierzPretyLubPowloki() {
  StanKomunikatowWynikow& k = w_.OknoKomunikatow;
  k.WyborPretyPowloki = true;
  k.TylkoBelkiClick = [this] { TylkoBelkiClick(); };
  k.TylkoPlaskieClick = [this] { TylkoPlaskieClick(); };
  Komunikat(w_, "UWAGA", "Wybierz powłoki lub pręty", "", "Pręty", "Powłoki");
  // A pressed button clears the mode.
  const bool wybrane = !k.WyborPretyPowloki;
  k.WyborPretyPowloki = false;
  k.TylkoBelkiClick = nullptr;
  k.TylkoPlaskieClick = nullptr;
  return wybrane;
}

void FragmentyOkna::FragOknoClick() {
  FragOkno.SetChecked(true);
  WybierzFragmentOknem();
}

void FragmentyOkna::WybierzFragmentOknem() {
  Wyniki& w = w_;
  TStanRysunku& r = w.Rysunek;
  WyborFragmentu = true;
  poczatek_.reset();
  ZbiorWyboru.clear();
  r.WyborWToku = true;
  r.Metoda = MetodaWyboru::Okno;
  Okno.UstawDostepPrzyciskow(false);
  Okno.PokazMenuWyboru(true);
  Okno.UsunStareOdc.SetVisible(!r.MiejscaOdczytu.empty());
  Okno.ZakonczWybor.SetVisible(true);
  Okno.OknoWybor.SetChecked(true);
  Okno.SpeedButtonZakoncz.SetVisible(true);
  OznaczWezlyDoWyboru();
  r.KomunikatRysunku = "Wybierz fragment";
  Okno.PaintBoxSzkicPaint();
}

void FragmentyOkna::OznaczWezlyDoWyboru() {
  Wyniki& w = w_;
  TStanRysunku& r = w.Rysunek;
  // The support, column and wall fragments pick among the nodes they show.
  if (TylkoPodp.Checked() || tylkoSlupy.Checked() || tylkoSciany.Checked()) {
    r.IkonyWezlow.assign(w.WidoczneWezly.begin(),
                         w.WidoczneWezly.begin() + static_cast<std::ptrdiff_t>(
                                                       std::min(LiczbaWezlowModelu(w), w.WidoczneWezly.size())));
  } else {
    r.IkonyWezlow = WezlyDoWyboruFragmentu(w);
  }
  r.WyborWezla = true;
}

void FragmentyOkna::ZdejmijWezlyDoWyboru() {
  w_.Rysunek.WyborWezla = false;
  w_.Rysunek.IkonyWezlow.clear();
}

bool FragmentyOkna::Mysz(bool wDol, ui::MouseButton b, int x, int y) {
  if (!WyborFragmentu && WyborPunktow == PunktyFragmentu::Brak) return false;
  if (!w_.Rysunek.WyborWToku) {
    // The pick was ended by another command.
    WyborFragmentu = false;
    WyborPunktow = PunktyFragmentu::Brak;
    return false;
  }
  if (WyborPunktow != PunktyFragmentu::Brak) return MyszPunktow(wDol, b, x, y);
  if (b != ui::mbLeft) return false;
  if (wDol) {
    poczatek_ = ui::TPoint{x, y};
    return true;
  }
  if (!poczatek_) return true;
  const ui::TRect okno{std::min(poczatek_->X, x), std::min(poczatek_->Y, y), std::max(poczatek_->X, x),
                       std::max(poczatek_->Y, y)};
  poczatek_.reset();
  ZbiorWyboru = NumeryPozycji(WyborWezlowOknem(w_, okno, false));
  // An empty window leaves the pick open without a menu.
  if (ZbiorWyboru.empty()) return true;
  const ui::TPoint p = ui::Mouse().CursorPos();
  PopupMenuZosUs.Popup(p.X, p.Y);
  return true;
}

void FragmentyOkna::ZostawUsunClick(bool zostaw) {
  Wyniki& w = w_;
  (zostaw ? ZostawFrag : UsunFrag).SetChecked(true);
  // The half-space of "Wybór 3D" first, then the surface of the kind of
  // pick checked; each applies its choice and ends the pick itself.
  if (WyborPunktow == PunktyFragmentu::Polprzestrzen) {
    ZastosujPolprzestrzen(zostaw);
    return;
  }
  if (WyborPunktow != PunktyFragmentu::Brak) {
    if (FragIJK.Checked()) FragmentWgPlaszczyzny(zostaw);
    if (FragWalec.Checked()) FragmentWgWalca(zostaw);
    if (FragStozek.Checked()) FragmentWgStozka(zostaw);
    return;
  }
  if (!WyborFragmentu || ZbiorWyboru.empty()) return;
  if (FragmentPodporZaznaczony()) {
    // The picked nodes that are shown stay alone or go; the kind of the
    // fragment and its history stay as they were.
    std::vector<std::uint8_t> s(w.WidoczneWezly.size(), 0);
    for (std::int32_t n : ZbiorWyboru)
      if (n >= 1 && static_cast<std::size_t>(n) <= s.size() && w.WidoczneWezly[static_cast<std::size_t>(n - 1)])
        s[static_cast<std::size_t>(n - 1)] = 1;
    if (zostaw) {
      w.WidoczneWezly = std::move(s);
    } else {
      for (std::size_t i = 0; i < s.size(); ++i)
        if (s[i]) w.WidoczneWezly[i] = 0;
    }
  } else if (FragOkno.Checked()) {
    ZapamietajFragment(w);
    std::vector<std::uint8_t> s(w.WspolrzedneWezlow.size(), 0);
    for (std::int32_t n : ZbiorWyboru)
      if (n >= 1 && static_cast<std::size_t>(n) <= s.size()) s[static_cast<std::size_t>(n - 1)] = 1;
    ZastosujWezlyFragmentu(w, s, zostaw);
    w.Rysunek.StanFragmentu = static_cast<std::uint8_t>(RodzajFragmentu::Okno);
    OznaczFragment("Fragment");
  }
  ZbiorWyboru.clear();
  ZdejmijWezlyDoWyboru();
  WyborFragmentu = false;
  // The RC fragment of a shell's new place lasts as long as its pick.
  w.FragmentZelbetowy = false;
  Okno.SpeedButtonZakoncz.Click();
  Odswiez();
  if (auto dalej = std::move(PoWyborze)) {
    PoWyborze = nullptr;
    dalej();
  }
}

void FragmentyOkna::PokazCalyFragClick() {
  Wyniki& w = w_;
  bool& caly = w.Rysunek.Pokaz.CalyModelFrag;
  caly = !caly;
  CalyModelFrag.SetChecked(caly);
  WyznaczMaksimaWynikow(w);
  OdswiezWidok(w);
  Okno.PaintBoxSzkicPaint();
  PokazCalyFrag.SetCaption(caly ? "Pokaz fragment" : "Pokaz cały");
  if (caly) PopupMenuFragment.Popup(PunktMenu.X, PunktMenu.Y);
}

void FragmentyOkna::PokazUsunFragClick() {
  Wyniki& w = w_;
  OdwrocFragment(w);
  WyznaczMaksimaWynikow(w);
  OdswiezWidok(w);
  Okno.PaintBoxSzkicPaint();
}

// "Aktualny": the elements of the current variant's structure; a part of
// the model switched off makes it a fragment.
void FragmentyOkna::AktualnyFragClick() {
  Wyniki& w = w_;
  std::fill(w.WidoczneWezly.begin(), w.WidoczneWezly.end(), 0);
  std::size_t ile = 0;
  auto zaznacz = [&](std::int32_t n) {
    if (n >= 1 && static_cast<std::size_t>(n) <= w.WidoczneWezly.size()) w.WidoczneWezly[static_cast<std::size_t>(n - 1)] = 1;
  };
  if (!w.PretyWylaczone.empty())
    for (std::size_t i = 0; i < w.ElementyPretowe.size(); ++i) {
      if (i < w.PretyWylaczone.size() && w.PretyWylaczone[i]) continue;
      zaznacz(w.ElementyPretowe[i].Wezel1);
      zaznacz(w.ElementyPretowe[i].Wezel2);
      ++ile;
    }
  if (!w.PlaskieWylaczone.empty())
    for (std::size_t i = 0; i < w.ElementyPlaskie.size(); ++i) {
      if (i < w.PlaskieWylaczone.size() && w.PlaskieWylaczone[i]) continue;
      for (std::int32_t n : w.ElementyPlaskie[i].Wezly)
        if (n > 0) zaznacz(n);
      ++ile;
    }
  if (ile != w.ElementyPretowe.size() + w.ElementyPlaskie.size()) {
    w.Rysunek.StanFragmentu = static_cast<std::uint8_t>(RodzajFragmentu::Aktualny);
    OznaczFragment("Fragment");
  }
  Odswiez();
}

bool FragmentyOkna::PokazCalyModelOkna() {
  Wyniki& w = w_;
  // The kind items are checked one at a time: "[C] Cały model" lets both
  // kinds in, "tylko Pręty" the bars, "tylko Powłoki" the plane elements;
  // with none checked (a fragment of another kind) both come in, not an
  // empty picture.
  const bool caly = CalyModelFrag.Checked() || !(TylkoBelki.Checked() || TylkoPlaskie.Checked());
  const bool mat = PokazCalyModelMaterialu(w, MaterialWymiarowania, caly || TylkoBelki.Checked(),
                                           caly || TylkoPlaskie.Checked());
  const bool panel = Okno.StatusBar1.Panels.size() > kPanelFragmentuFragmentyOkna;
  if (mat && panel) Okno.StatusBar1.Panels[kPanelFragmentuFragmentyOkna].Text = "Cały(Mat)";
  if (!mat || WybraneMaterialy.empty()) {
    Okno.SpeedButtonFragment.GetFont().Color = ui::clBlue;
    if (panel) Okno.StatusBar1.Panels[kPanelFragmentuFragmentyOkna].Text = "Cały";
    Okno.UpDownPrz.SetVisible(false);
  }
  Okno.SpeedButtonFragment.SetCaption("Fragment");
  return mat;
}

void FragmentyOkna::CofnijClick() {
  Wyniki& w = w_;
  const TWarstwaWynikow& t = w.Warstwa;
  // The last snapshot undone within a member design of one material: the
  // whole model of that material, the design going on.
  const bool projekt = MaterialWymiarowania > 0 && (t.KlasyStali || t.Drewno || t.Zbrojenie);
  if (projekt && w.Rysunek.HistoriaFragmentow.size() <= LiczbaWezlowModelu(w)) {
    (void)PokazCalyModelOkna();  // either branch leaves its own panel
    Odswiez();
    w.Rysunek.Pokaz.CalyModelFrag = false;
    CalyModelFrag.SetChecked(false);
    Okno.UstawZakresMenu();
    return;
  }
  if (!CofnijFragment(w) || w.Rysunek.HistoriaFragmentow.empty()) {
    CalyModelFragClick();
    return;
  }
  OdswiezWidok(w);
  Okno.PaintBoxSzkicPaint();
}

}  // namespace qd6::wyniki
