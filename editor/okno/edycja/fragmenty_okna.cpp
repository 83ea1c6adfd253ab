// The "Fragment" button, its menu, the arrows through the saved fragments,
// status panel 7 and the description dialog. The fragments themselves are
// in editor/edycja/fragmenty.*.
#include "editor/okno/edycja/fragmenty_okna.h"

#include <algorithm>
#include <filesystem>
#include <vector>

#include "komunikaty/komunikat.h"
#include "komunikaty/okno_listy_zaznaczen.h"
#include "common/plik_tekstowy.h"
#include "common/typ_modelu.h"
#include "editor/edycja/fragmenty.h"
#include "editor/okno/edycja/fragment_osi.h"
#include "editor/okno/edycja/fragment_wspolrzednych.h"
#include "editor/okno/edycja/edycja_okna.h"
#include "editor/edytor.h"
#include "editor/przekroje/grubosci.h"
#include "editor/komunikaty.h"
#include "editor/okno/nowy/podklad_cad_okna.h"
#include "editor/okno/okno_dane.h"
#include "editor/okno/szkic.h"
#include "editor/okno/widok.h"
#include "editor/porady.h"
#include "editor/usuwanie.h"
#include "ui/aplikacja.h"
#include "ui/bitmap.h"
#include "ui/rejestr_formularzy.h"

namespace qd6::edytor {

// ------------------------------------------------------ the menu

FragmentyOkna::FragmentyOkna(TFormDane& okno, Edytor& e)
    : PopupMenuFragment(&okno, "PopupMenuFragment"),
      CalyModelFrag(&PopupMenuFragment, "CalyModelFrag", "[C] &Cały model"),
      CofnijF(&PopupMenuFragment, "CofnijF", "Cofnij"),
      ZapiszFragment(&PopupMenuFragment, "ZapiszFragment", "Zapisz fragment"),
      CzytajFragment(&PopupMenuFragment, "CzytajFragment", "Czytaj fragment"),
      TylkoSlupy(&PopupMenuFragment, "tylkoSlupy", "tylko Słupy"),
      TylkoSciany(&PopupMenuFragment, "tylkoSciany", "tylko Ściany"),
      TylkoGrunt(&PopupMenuFragment, "TylkoGrunt", "tylko na Podłożu"),
      AktualnyFrag(&PopupMenuFragment, "AktualnyFrag", "tylko Aktywne"),
      Frag3D(&PopupMenuFragment, "Frag3D", "Wybór 3D"),
      FragStozek(&PopupMenuFragment, "FragStozek", "Stożek"),
      WyborObszaru(&PopupMenuFragment, "WyborObszaru", "&Wybór obszaru"),
      FragPlaszczyzna(&PopupMenuFragment, "FragPlaszczyzna", "&Płaszczyzna"),
      FragWalec(&PopupMenuFragment, "FragWalec", "Walec"),
      FragMat(&PopupMenuFragment, "FragMat", "Materiały.."),
      FragPrz(&PopupMenuFragment, "FragPrz", "Prze&kroje.."),
      FragGrub(&PopupMenuFragment, "FragGrub", "&Grubości.."),
      TylkoPodp(&PopupMenuFragment, "TylkoPodp", "tylko Podpory"),
      FragWspolrzedne(&PopupMenuFragment, "FragWspolrzedne", "W&spółrzędne.."),
      ZarysModelu(&PopupMenuFragment, "ZarysModelu", "&Zarys modelu"),
      PokazUsunFrag(&PopupMenuFragment, "PokazUsunFrag", "Pokaż &usunięte"),
      PokazCalyFrag(&PopupMenuFragment, "PokazCalyFrag", "Pokaż cały"),
      OsieiPoziomy(&PopupMenuFragment, "OsieiPoziomy", "[O] &Osie i poziomy.."),
      FragGrupyElem(&PopupMenuFragment, "FragGrupyElem", "Grupy elementow"),
      PopupMenuZosUs(&okno, "PopupMenuZosUs"),
      UsunFrag(&PopupMenuZosUs, "UsunFrag", "Usunąć"),
      ZostawFrag(&PopupMenuZosUs, "ZostawFrag", "Zostawić"),
      PlytaBelka(&PopupMenuFragment, "PlytaBelka", "Płyta/Belka"),
      UpDownPrz(&okno.PanelMenu, "UpDownPrz"),
      PanelPrz(&okno.PanelSzkic, "PanelPrz"),
      PaintBoxPrz(&PanelPrz, "PaintBoxPrz"),
      okno_(okno),
      e_(e) {
  CalyModelFrag.SetChecked(true);
  CalyModelFrag.OnClick = [this](ui::Component*) { CalyModelFragClick(); };
  CofnijF.OnClick = [this](ui::Component*) { CofnijFClick(); };
  ZapiszFragment.OnClick = [this](ui::Component*) { ZapiszFragmentClick(); };
  TylkoPodp.OnClick = [this](ui::Component*) { TylkoPodporyClick(0); };
  TylkoSlupy.OnClick = [this](ui::Component*) { TylkoPodporyClick(3); };
  TylkoSciany.OnClick = [this](ui::Component*) { TylkoPodporyClick(4); };
  TylkoGrunt.OnClick = [this](ui::Component*) { TylkoGruntClick(); };
  AktualnyFrag.OnClick = [this](ui::Component*) { AktualnyFragClick(); };
  Frag3D.OnClick = [this](ui::Component*) { Frag3DClick(); };
  FragStozek.OnClick = [this](ui::Component*) { FragStozekClick(); };
  WyborObszaru.OnClick = [this](ui::Component*) { WyborObszaruClick(); };
  FragPlaszczyzna.OnClick = [this](ui::Component*) { FragPlaszczyznaClick(false); };
  FragWalec.OnClick = [this](ui::Component*) { FragPlaszczyznaClick(true); };
  FragMat.OnClick = [this](ui::Component*) { FragmentWgListyClick(7); };
  FragPrz.OnClick = [this](ui::Component*) { FragmentWgListyClick(8); };
  FragGrub.OnClick = [this](ui::Component*) { FragmentWgListyClick(9); };
  FragWspolrzedne.OnClick = [this](ui::Component*) { FragWspolrzedneClick(); };
  ZarysModelu.SetChecked(e_.Rysunek.ZarysModelu);
  ZarysModelu.OnClick = [this](ui::Component*) { ZarysModeluClick(); };
  PokazUsunFrag.OnClick = [this](ui::Component*) { PokazUsunFragClick(); };
  PokazCalyFrag.OnClick = [this](ui::Component*) { PokazCalyFragClick(); };
  OsieiPoziomy.OnClick = [this](ui::Component*) { OsieiPoziomyClick(); };
  FragGrupyElem.OnClick = [this](ui::Component*) { FragGrupyElemClick(); };
  UsunFrag.OnClick = [this](ui::Component*) { ZostawLubUsun(true); };
  ZostawFrag.OnClick = [this](ui::Component*) { ZostawLubUsun(false); };
  // The arrows beside the button, which gives them its right end.
  ui::SpeedButton& b = okno.SpeedButtonFrag;
  b.SetBounds(b.Left(), b.Top(), b.Width() - 18, b.Height());
  UpDownPrz.SetBounds(b.Left() + b.Width() + 2, b.Top(), 16, b.Height());
  UpDownPrz.Min = -1000000;
  UpDownPrz.Max = 1000000;
  UpDownPrz.SetHint("Następny / poprzedni fragment");
  UpDownPrz.OnClick = [this](ui::Component*, ui::UDBtnType p) { UpDownPrzClick(p); };
  UpDownPrz.SetVisible(false);
  PlytaBelka.SetVisible(false);
  b.OnClick = [this](ui::Component*) { MenuFragmentu(); };
  PrzygotujPanelPrzekroju();
}

void FragmentyOkna::MenuFragmentu() {
  // Opening the menu ends the stepping of saved fragments and plate beams
  // (the fragment shown stays) and the section shown by "Pokaż przekrój..".
  e_.Edycja.NumerZapisanegoFragmentu = 0;
  biezacaBelka_ = 0;
  PokazStrzalki(false);
  PanelPrz.SetVisible(false);
  e_.Rysunek.SzerokoscPaneluPrzekroju = 0;
  okno_.SpeedButtonFrag.SetCaption("Fragment");
  UkryjPokazPrzekroju();
  ZapiszFragment.SetVisible(FragmentPokazany(e_));
  // The prompter names what the menu offers now.
  Sufler(e_, FragmentPokazany(e_) ? "Fragment/Pokaż" : "Fragment/Wybór");
  CzytajFragment.Clear();
  const std::vector<ZapisanyFragment> zapisane = CzytajZapisaneFragmenty(e_);
  for (std::size_t i = 0; i < zapisane.size(); ++i) {
    const auto n = static_cast<std::int32_t>(i + 1);
    ui::MenuItem* m = CzytajFragment.Add("ZapisanyFragment" + std::to_string(n), std::to_string(n) + "." + zapisane[i].Opis);
    m->SetChecked(n == e_.Edycja.NumerZapisanegoFragmentu);
    m->OnClick = [this, n](ui::Component*) { PokazZapisany(n); };
  }
  CzytajFragment.SetVisible(!zapisane.empty());
  CofnijF.SetVisible(!e_.Edycja.PoprzednieFragmenty.empty());
  TylkoPodp.SetVisible(SaPodpory(e_) && okno_.PokazIkonyPodpor.Checked());
  TylkoSlupy.SetVisible(JestTypPodpory(e_, 3));
  TylkoSciany.SetVisible(JestTypPodpory(e_, 4));
  const TypModeluZadania t = e_.TypModelu();
  TylkoGrunt.SetVisible((t == TypModeluZadania::Plyta || (t == TypModeluZadania::Powloka && e_.LiczbaPlaskich() > 0)) &&
                        SaPlaskieNaPodlozu(e_));
  AktualnyFrag.SetVisible(SaElementyWylaczaneWSchematach(e_));
  Frag3D.SetVisible(t == TypModeluZadania::Rama3D || t == TypModeluZadania::Powloka);
  const bool przestrzenny = t == TypModeluZadania::Krata3D || t == TypModeluZadania::Rama3D ||
                           t == TypModeluZadania::Powloka;
  for (ui::MenuItem* m : {&FragStozek, &FragPlaszczyzna, &FragWalec}) m->SetVisible(przestrzenny);
  OsieiPoziomy.SetVisible(przestrzenny && e_.Pliki().OSP.Istnieje());
  FragGrupyElem.SetVisible(e_.Pliki().GRP.Istnieje());
  // By materials with more than one material, by sections or thicknesses
  // with more than one and an element of theirs shown.
  const auto jest = [](const std::vector<std::uint8_t>& v) { return std::any_of(v.begin(), v.end(), [](auto f) { return f != 0; }); };
  FragMat.SetVisible(e_.Pliki().MAT.LiczbaRekordow() > 1);
  FragPrz.SetVisible(e_.Pliki().PRZ.LiczbaRekordow() > 1 && jest(e_.WidocznePrety));
  FragGrub.SetVisible(e_.Pliki().GRU.LiczbaRekordow() > 1 && jest(e_.WidocznePlaskie));
  CalyModelFrag.SetChecked(!FragmentPokazany(e_));
  ZarysModelu.SetVisible(FragmentPokazany(e_));
  PokazUsunFrag.SetVisible(FragmentPokazany(e_));
  PokazCalyFrag.SetVisible(FragmentPokazany(e_));
  // A beam is picked by a window or a line.
  WyborObszaru.SetCaption(t == TypModeluZadania::BelkaProsta ? "Okno/linia" : "&Wybór obszaru");
  MenuBelekPlyty();
  polozenieMenu_ = ui::Mouse().CursorPos();
  PopupMenuFragment.Popup(polozenieMenu_.X, polozenieMenu_.Y);
}

void FragmentyOkna::PokazCalyFragClick() {
  StanWidoku& w = e_.Widok;
  w.PokazCaly = !w.PokazCaly;
  PokazCalyFrag.SetCaption(w.PokazCaly ? "Pokaz fragment" : "Pokaz cały");
  UstawWidocznoscWezlow(e_);
  DopasujRysunek(e_, w.SzerokoscSzkicu / 2, w.WysokoscSzkicu / 2, w.SrodekRzutu[0], w.SrodekRzutu[1]);
  okno_.Przerysuj();
  // On, the menu comes back where it was, for the next step.
  if (w.PokazCaly) PopupMenuFragment.Popup(polozenieMenu_.X, polozenieMenu_.Y);
}

void FragmentyOkna::PoZmianieFragmentu(const std::string& panel) {
  const bool pokazany = FragmentPokazany(e_);
  okno_.SpeedButtonFrag.GetFont().Color = pokazany ? ui::clPurple : ui::clBlue;
  // A shown fragment can be saved, the whole model cannot.
  ZapiszFragment.SetVisible(pokazany);
  CalyModelFrag.SetChecked(!pokazany);
  if (!pokazany) {
    Odznacz(nullptr);
    PokazStrzalki(false);
  }
  auto& panele = okno_.StatusBar1.Panels;
  if (panele.size() > 7) {
    panele[7].Text = pokazany ? panel : "";
    panele[7].Width = pokazany ? 70 : 0;
  }
  okno_.UstawZakresOpcji();
  okno_.Przerysuj();
}

void FragmentyOkna::CalyModelFragClick() {
  wybraneOsie_.clear();
  biezacaOs_ = 0;
  biezacaGrupa_ = 0;
  biezacyPrzekroj_ = biezacaGrubosc_ = 0;
  biezacaBelka_ = 0;
  FragGrupyElem.SetChecked(false);
  okno_.SpeedButtonFrag.SetCaption("Fragment");
  PokazCalyModel(e_);
  e_.Widok.PokazCaly = false;
  PokazCalyFrag.SetCaption("Pokaz cały");
  PoZmianieFragmentu();
}

void FragmentyOkna::CofnijFClick() {
  if (CofnijFragment(e_)) PoZmianieFragmentu();
}

void FragmentyOkna::PokazZapisany(std::int32_t n) {
  const std::vector<ZapisanyFragment> zapisane = CzytajZapisaneFragmenty(e_);
  if (n < 1 || n > static_cast<std::int32_t>(zapisane.size())) return;
  if (!zapisane[n - 1].Pasuje) {
    // More flag lines than the model has elements: the model changed since
    // the fragments were saved, and they go.
    std::error_code ec;
    std::filesystem::remove(e_.zadanie.Sciezka("FRA"), ec);
    return;
  }
  if (!PokazZapisanyFragment(e_, zapisane[n - 1], n)) {
    KomunikatEdytora(e_, "UWAGA", "Brak elementów do pokazania", zapisane[n - 1].Opis);
    return;
  }
  PoZmianieFragmentu();
  okno_.SpeedButtonFrag.SetCaption(std::to_string(n) + ".Frag");
  // The arrows step through the saved fragments when there is more than
  // one.
  if (zapisane.size() > 1) PokazStrzalki(true, "Następny / poprzedni fragment");
}

void FragmentyOkna::ZapiszFragmentClick() {
  // The element numbers written must be final: removed elements go for
  // good first.
  if (SaUsunieteElementy(e_)) SkasujElementy(e_, false);
  // "Usuń" asks first; its buttons are "Nie" and "Tak", the second deletes.
  TFormOpisFrag d(e_.zadanie.Sciezka("FRA"),
                  [this] { return !KomunikatEdytora(e_, "PYTANIE", "Usunąć opisy fragmentów?", "", "Nie", "Tak"); });
  okno_.NaMiejsceDialogu(d);
  if (d.ShowModal() != ui::mrOk) return;
  DopiszFragment(e_, d.EditOpis.Text());
}

void FragmentyOkna::Odznacz(const ui::MenuItem* oprocz) {
  for (ui::MenuItem* m : {&TylkoPodp, &TylkoSlupy, &TylkoSciany, &TylkoGrunt, &AktualnyFrag}) m->SetChecked(m == oprocz);
  okno_.TylkoBelki.SetChecked(false);
  okno_.TylkoPlyty.SetChecked(false);
  if (oprocz) CalyModelFrag.SetChecked(false);
}

void FragmentyOkna::TylkoPodporyClick(std::uint8_t rodzaj) {
  if (!FragmentTylkoPodpory(e_, rodzaj)) {
    KomunikatEdytora(e_, "UWAGA", "Brak elementów do pokazania", "");
    return;
  }
  Odznacz(rodzaj == 0 ? &TylkoPodp : rodzaj == 3 ? &TylkoSlupy : &TylkoSciany);
  // The supports alone, seen whole.
  okno_.Zoom1_1.Click();
  PoZmianieFragmentu("Podpory");
}

void FragmentyOkna::ZmienFragmentPodpor() {
  // A step with no support of its kind is passed over, so that the keys
  // always reach the whole model.
  const std::pair<ui::MenuItem*, std::uint8_t> kroki[] = {{&TylkoPodp, 0}, {&TylkoSlupy, 3}, {&TylkoSciany, 4}};
  std::size_t i = 0;
  if (TylkoSciany.Checked()) i = 3;
  else if (TylkoSlupy.Checked()) i = 2;
  else if (TylkoPodp.Checked()) i = 1;
  for (; i < 3; ++i)
    if (FragmentTylkoPodpory(e_, kroki[i].second)) {
      Odznacz(kroki[i].first);
      okno_.Zoom1_1.Click();
      PoZmianieFragmentu("Podpory");
      return;
    }
  CalyModelFragClick();
}

void FragmentyOkna::FragWspolrzedneClick() {
  for (ui::MenuItem* m : {&WyborObszaru, &FragPlaszczyzna, &FragWalec, &FragStozek}) m->SetChecked(false);
  FragWspolrzedne.SetChecked(true);
  okno_.KoniecTrybuEdycji(false, false);
  TFormWyborXYZ d(e_, UsunFrag.Checked(), [this](ui::KeyChar& k) { okno_.ButtonZamknijKeyPress(k); });
  okno_.NaMiejsceDialogu(d);
  if (d.ShowModal() == ui::mrOk) {
    const bool usun = d.RadioButtonUsu.Checked();
    UsunFrag.SetChecked(usun);
    ZostawFrag.SetChecked(!usun);
    if (okno_.PodkladCAD) okno_.PodkladCAD->CalyCAD.SetChecked(false);
    ZastosujWyborWezlow(e_, WezlyWZakresie(e_, d.Zakres(), d.Odchylki()), usun, 3);
    e_.Rysunek.OpisWyboru.clear();
    okno_.Zoom1_1.Click();
    PoZmianieFragmentu();
  }
  okno_.PozycjaOkna = {d.Left(), d.Top()};
  okno_.KoniecTrybuEdycji(true, true);
}

void FragmentyOkna::OsieiPoziomyClick() {
  std::vector<TOsKonstrukcyjna> osie;
  if (!e_.Pliki().OSP.Istnieje() || !OdczytUdany(e_, e_.Pliki().OSP, e_.Pliki().OSP.CzytajWszystkie(osie)) ||
      osie.empty())
    return;
  for (ui::MenuItem* m : {&WyborObszaru, &FragPlaszczyzna, &FragWalec, &FragStozek, &FragWspolrzedne})
    m->SetChecked(false);
  OsieiPoziomy.SetChecked(true);
  okno_.KoniecTrybuEdycji(false, false);
  if (wybraneOsie_.size() != osie.size()) wybraneOsie_.assign(osie.size(), 0);
  // The preview: every repaint while the dialog is open draws the elements
  // in the planes of the checked axes.
  auto podglad = [this](const std::vector<std::uint8_t>& wezly) {
    e_.Rysunek.WezlyNaOsiach = wezly;
    okno_.Przerysuj();
    if (std::none_of(wezly.begin(), wezly.end(), [](std::uint8_t b) { return b != 0; }))
      PiszNaSzkicu(e_, okno_.PaintBoxSzkic.Canvas(), okno_.PaintBoxSzkic.Width(), e_.Rysunek.KolorCzerwony,
                   " Nie ma elementów ", okno_.PaintBoxSzkic.Height() / 2);
  };
  TFormWyborOsi d(e_, osie, wybraneOsie_, UsunFrag.Checked(), podglad,
                  [this](ui::KeyChar& k) { okno_.ButtonZamknijKeyPress(k); });
  const bool ok = okno_.PokazDialog(d) == ui::mrOk;
  e_.Rysunek.WezlyNaOsiach.clear();
  if (ok) {
    const bool usun = d.RadioButtonUsun.Checked();
    UsunFrag.SetChecked(usun);
    ZostawFrag.SetChecked(!usun);
    FragmentWgOsi(e_, d.WezlyWybranych(), usun);
    wybraneOsie_ = d.Wybrane();
    // With one axis checked the arrows step through them one at a time.
    const auto c = std::count(wybraneOsie_.begin(), wybraneOsie_.end(), 1);
    biezacaOs_ = 0;
    for (std::size_t i = 0; i < wybraneOsie_.size(); ++i)
      if (wybraneOsie_[i]) biezacaOs_ = static_cast<std::int32_t>(i + 1);
    okno_.Zoom1_1.Click();
    PoZmianieFragmentu();
    okno_.SpeedButtonFrag.SetCaption(c == 1 ? std::to_string(biezacaOs_) + ".Osie" : "Fragment");
    PokazStrzalki(c == 1, "Następny / poprzedni fragment");
  }
  okno_.KoniecTrybuEdycji(true, true);
  okno_.Przerysuj();
}

void FragmentyOkna::PokazJednaOs() {
  std::vector<TOsKonstrukcyjna> osie;
  if (!OdczytUdany(e_, e_.Pliki().OSP, e_.Pliki().OSP.CzytajWszystkie(osie))) return;
  if (biezacaOs_ < 1 || biezacaOs_ > static_cast<std::int32_t>(osie.size())) return;
  std::vector<std::uint8_t> wezly;
  if (!WezlyWPlaszczyznieOsi(e_, osie[biezacaOs_ - 1], wezly)) {
    KomunikatEdytora(e_, "BŁĄD", "Trzy węzły w jednej linii", "");
    return;
  }
  const bool cos = FragmentJednejOsi(e_, wezly);
  PoZmianieFragmentu();
  okno_.SpeedButtonFrag.SetCaption(std::to_string(biezacaOs_) + ".Osie");
  if (!cos)
    PiszNaSzkicu(e_, okno_.PaintBoxSzkic.Canvas(), okno_.PaintBoxSzkic.Width(), e_.Rysunek.KolorCzerwony,
                 " Nie ma miejsc do pokazania ", okno_.PaintBoxSzkic.Height() / 2);
}

void FragmentyOkna::FragGrupyElemClick() {
  if (!e_.Pliki().GRP.Istnieje()) return;
  FragGrupyElem.SetChecked(true);
  FragmentWgGrup();
}

void FragmentyOkna::RysujGrupyElementow() {
  // The sketch draws the checked groups while the dialog is open.
  e_.Rysunek.PodgladGrup = true;
  okno_.Przerysuj();
}

void FragmentyOkna::FragmentWgGrup() {
  for (ui::MenuItem* m : {&WyborObszaru, &FragPlaszczyzna, &FragWalec, &FragStozek, &FragWspolrzedne})
    m->SetChecked(false);
  // The dialog runs in the group state; cancelled, the fragment shown
  // before keeps its own.
  const auto stan = e_.Edycja.StanFragmentu;
  e_.Edycja.StanFragmentu = 5;
  okno_.KoniecTrybuEdycji(false, false);
  bool ok = false;
  {
    TFormWyborOsi d(e_, UsunFrag.Checked(), [this] { RysujGrupyElementow(); },
                    [this](ui::KeyChar& k) { okno_.ButtonZamknijKeyPress(k); });
    e_.Rysunek.PodgladGrup = true;
    ok = okno_.PokazDialog(d) == ui::mrOk;
    e_.Rysunek.PodgladGrup = false;
    if (ok) {
      const bool usun = d.RadioButtonUsun.Checked();
      UsunFrag.SetChecked(usun);
      ZostawFrag.SetChecked(!usun);
      ZastosujGrupyFragmentu(e_, usun, true);
    }
  }
  if (!ok) {
    e_.Edycja.StanFragmentu = stan;
    FragGrupyElem.SetChecked(stan == 5);
  }
  if (ok) {
    okno_.Zoom1_1.Click();
    PoZmianieFragmentu();
    // With one group chosen the arrows step through the groups one at a
    // time.
    std::int32_t c = 0;
    biezacaGrupa_ = 0;
    for (std::size_t i = 0; i < e_.GrupyElementow.size(); ++i)
      if (e_.GrupyElementow[i].Oznaczona) {
        ++c;
        biezacaGrupa_ = static_cast<std::int32_t>(i + 1);
      }
    okno_.SpeedButtonFrag.SetCaption(c == 1 ? std::to_string(biezacaGrupa_) + ".Grupa" : "Fragment");
    PokazStrzalki(c == 1 && !UsunFrag.Checked(), "Następny / poprzedni fragment");
  }
  okno_.Przerysuj();
  okno_.KoniecTrybuEdycji(true, true);
}

void FragmentyOkna::PokazJednaGrupe() {
  for (std::size_t i = 0; i < e_.GrupyElementow.size(); ++i)
    e_.GrupyElementow[i].Oznaczona = static_cast<std::int32_t>(i + 1) == biezacaGrupa_ ? 1 : 0;
  ZastosujGrupyFragmentu(e_, false, false);
  okno_.Zoom1_1.Click();
  PoZmianieFragmentu();
  okno_.SpeedButtonFrag.SetCaption(std::to_string(biezacaGrupa_) + ".Grupa");
}

void FragmentyOkna::ZarysModeluClick() {
  ZarysModelu.SetChecked(!ZarysModelu.Checked());
  e_.Rysunek.ZarysModelu = ZarysModelu.Checked();
  okno_.Przerysuj();
}

void FragmentyOkna::PokazUsunFragClick() {
  PokazUsunieteFragmentu(e_);
  okno_.Zoom1_1.Click();
  okno_.Przerysuj();
}

void FragmentyOkna::TylkoGruntClick() {
  if (!FragmentNaPodlozu(e_, false)) {
    KomunikatEdytora(e_, "UWAGA", "Brak elementów do pokazania", "");
    return;
  }
  Odznacz(&TylkoGrunt);
  PoZmianieFragmentu("Płaskie");
  const ui::TPoint p = ui::Mouse().CursorPos();
  PopupMenuZosUs.Popup(p.X, p.Y);
}

void FragmentyOkna::AktualnyFragClick() {
  PokazAktualnyFragment(e_, true);
  Odznacz(&AktualnyFrag);
  okno_.Zoom1_1.Click();
  PoZmianieFragmentu("Fragment");
}

void FragmentyOkna::PoOtwarciuSchematu() {
  if (!AktualnyFrag.Checked()) return;
  PokazAktualnyFragment(e_, false);
  okno_.Zoom1_1.Click();
  PoZmianieFragmentu("Fragment");
}

// After "tylko na Podłożu": "Zostawić" keeps the elements on subgrade,
// "Usunąć" shows the others instead; bars stay hidden either way.
void FragmentyOkna::Frag3DClick() {
  okno_.EdycjaGeometrii->RozpocznijWyborPlaszczyzna("Wybierz trzy węzły", [this] {
    const auto& pw = e_.Edycja.PunktyWyboru;
    if (pw.size() < 3) return;
    auto p = [&pw](int i) { return TPunkt3{pw[i].x, pw[i].y, pw[i].z}; };
    if (!ZaznaczPolprzestrzen(e_, p(0), p(1), p(2), e_.Naglowek().Odchylka, zaznaczonePrety_, zaznaczonePlaskie_)) {
      KomunikatEdytora(e_, "BŁĄD", "Trzy węzły na prostej", "", "OK");
      return;
    }
    const auto jest = [](const std::vector<std::uint8_t>& v) { return std::any_of(v.begin(), v.end(), [](auto f) { return f != 0; }); };
    if (!jest(zaznaczonePrety_) && !jest(zaznaczonePlaskie_)) return;
    tryb3D_ = true;
    okno_.Przerysuj();
    const ui::TPoint m = ui::Mouse().CursorPos();
    PopupMenuZosUs.Popup(m.X, m.Y);
  });
}

void FragmentyOkna::FragStozekClick() {
  Sufler(e_, "Fragment/Walec");
  EdycjaOkna& ed = *okno_.EdycjaGeometrii;
  ed.RozpocznijWyborDlaPolecenia("Wybierz trzy punkty łuku i wezeł tworzącej", [this] {
    const auto& pw = e_.Edycja.PunktyWyboru;
    if (pw.size() < 4) return;
    auto p = [&pw](int i) { return TPunkt3{pw[i].x, pw[i].y, pw[i].z}; };
    if (!ZaznaczStozek(e_, p(0), p(1), p(2), p(3), e_.Naglowek().Odchylka, wezlyWybrane_)) {
      KomunikatEdytora(e_, "UWAGA", "Trzy węzły na prostej", "", "OK");
      return;
    }
    CzekajNaWybor(14);
  }, false, false);
  e_.Edycja.Lamana = RodzajLamanej::Stozek;
  ed.LamanaWybor.SetVisible(true);
  ed.LamanaWybor.Click();
}

TFormFragMat::TFormFragMat(Edytor& e, const std::string& naglowek, const std::vector<std::string>& pozycje,
                           const std::vector<std::uint8_t>& wybrane, bool usun, std::string haslo)
    : Form("TFormFragMat"), e_(e), haslo_(std::move(haslo)) {
  SetCaption(naglowek);
  SetBorderStyle(ui::bsDialog);
  SetColor(KolorTlaOkien());
  SetShowHint(true);
  UlozListeFragmentu(Kontrolki());
  CheckListBoxMater.SetHint("Lista materiałów modelu");
  for (std::size_t i = 0; i < pozycje.size(); ++i) {
    CheckListBoxMater.Items().Add(pozycje[i]);
    CheckListBoxMater.SetChecked(static_cast<int>(i), i < wybrane.size() && wybrane[i]);
  }
  SpeedButtonNext.SetCaption("Następny");
  SpeedButtonNext.SetVisible(false);
  RadioButtonZostaw.SetCaption("Zostawić");
  RadioButtonUsun.SetCaption("Usunąć");
  (usun ? RadioButtonUsun : RadioButtonZostaw).SetChecked(true);
  SpeedButtonHelpWybor.SetCaption("?");
  SpeedButtonZamiana.SetCaption("Z");
  SpeedButtonHelp.SetCaption("?");
  SpeedButtonAnuluj.SetCaption("Anuluj");
  ButtonOK.SetCaption("OK");
  ButtonOK.SetDefault(true);
  CheckListBoxMater.OnClickCheck = [this](ui::Component*) { CheckListBoxMaterClick(); };
  KlawiszeListyZakresu(e_.Edycja.ZaznaczanieZakresu, CheckListBoxMater, [this] { CheckListBoxMaterClick(); });
  CheckListBoxMater.OnKeyPress = [this](ui::Component*, ui::KeyChar& k) {
    if (k == U'?') PokazPorade(e_, 2, "Wybór z listy");
  };
  RadioButtonZostaw.OnClick = RadioButtonUsun.OnClick = [this](ui::Component*) { ButtonOK.SetFocus(); };
  SpeedButtonNext.OnClick = [this](ui::Component*) { SpeedButtonNextClick(); };
  SpeedButtonZamiana.OnClick = [this](ui::Component*) { SpeedButtonZamienClick(); };
  SpeedButtonHelpWybor.OnClick = [this](ui::Component*) { PokazPorade(e_, 2, "Wybór z listy"); };
  SpeedButtonHelp.OnClick = [this](ui::Component*) { PokazPorade(e_, 2, haslo_); };
  // Backspace on "OK" shows the kind's help; every other key is a shortcut
  // of the main window.
  ButtonOK.OnKeyPress = [this](ui::Component*, ui::KeyChar& k) {
    if (k == U'\b')
      PokazPorade(e_, 2, haslo_);
    else if (Skroty)
      Skroty(k);
  };
  ButtonOK.OnClick = [this](ui::Component*) { ButtonOKClick(); };
  SpeedButtonAnuluj.OnClick = [this](ui::Component*) { Zamknij(ui::mrAbort); };
  OnActivate = [this](ui::Component*) {
    RozmiescListeFragmentu(Kontrolki());
    zaznaczenia_ = StanZaznaczen(CheckListBoxMater);
    SpeedButtonNext.SetVisible(LiczbaZaznaczonych(CheckListBoxMater) == 1);
    if (!haslo_.empty()) Sufler(e_, haslo_);
    ButtonOK.SetFocus();
  };
}

KontrolkiListyFragmentu TFormFragMat::Kontrolki() {
  return {*this,          CheckListBoxMater, Panel2,         SpeedButtonNext, RadioButtonZostaw, RadioButtonUsun,
          SpeedButtonHelpWybor, SpeedButtonZamiana, Panel1, SpeedButtonHelp, SpeedButtonAnuluj, ButtonOK};
}

std::vector<std::uint8_t> TFormFragMat::Wybrane() const {
  std::vector<std::uint8_t> w(static_cast<std::size_t>(CheckListBoxMater.Items().Count()), 0);
  for (std::size_t i = 0; i < w.size(); ++i) w[i] = CheckListBoxMater.Checked(static_cast<int>(i)) ? 1 : 0;
  return w;
}

void TFormFragMat::CheckListBoxMaterClick() {
  ZaznaczZakres(e_.Edycja.ZaznaczanieZakresu, CheckListBoxMater, KliknietaPozycja(CheckListBoxMater, zaznaczenia_));
  zaznaczenia_ = StanZaznaczen(CheckListBoxMater);
  SpeedButtonNext.SetVisible(LiczbaZaznaczonych(CheckListBoxMater) == 1);
  std::vector<std::int32_t>& z = e_.Edycja.ZaznaczoneNaLiscie;
  z.clear();
  for (int i = 0; i < CheckListBoxMater.Items().Count(); ++i)
    if (CheckListBoxMater.Checked(i)) z.push_back(i + 1);
  if (Podglad) Podglad();
}

void TFormFragMat::SpeedButtonZamienClick() {
  static_cast<void>(KlawiszZaznaczen(CheckListBoxMater, 'Z'));  // the key is the button's own
  CheckListBoxMaterClick();
}

void TFormFragMat::SpeedButtonNextClick() {
  if (CheckListBoxMater.Items().Count() == 0) return;
  ZaznaczTylkoNastepny(CheckListBoxMater);
  ButtonOKClick();
}

void TFormFragMat::ButtonOKClick() {
  if (ZostawUsun) ZostawUsun(RadioButtonUsun.Checked());
  if (LiczbaZaznaczonych(CheckListBoxMater) == 0) {
    KomunikatEdytora(e_, "UWAGA", "Nic nie wybrano", "", "OK");
    return;
  }
  Zamknij(ui::mrOk);
}

void TFormFragMat::Zamknij(int wynik) {
  e_.Edycja.ZaznaczoneNaLiscie.clear();
  SetModalResult(wynik);
}

bool FragmentyOkna::PozycjeListy(std::uint8_t rodzaj, std::vector<std::string>& pozycje) {
  pozycje.clear();
  auto numer = [&pozycje](const std::string& t) { pozycje.push_back(std::to_string(pozycje.size() + 1) + "." + t); };
  if (rodzaj == 7) {
    std::vector<TMaterial> m;
    if (!OdczytUdany(e_, e_.Pliki().MAT, e_.Pliki().MAT.CzytajWszystkie(m))) return false;
    for (const TMaterial& r : m) numer(r.Nazwa.Tekst());
  } else if (rodzaj == 8) {
    std::vector<TPrzekroj> p;
    if (!OdczytUdany(e_, e_.Pliki().PRZ, e_.Pliki().PRZ.CzytajWszystkie(p))) return false;
    for (const TPrzekroj& r : p) numer(r.Nazwa.Tekst());
  } else {
    std::vector<TGrubosc> g;
    if (!OdczytUdany(e_, e_.Pliki().GRU, e_.Pliki().GRU.CzytajWszystkie(g))) return false;
    for (const TGrubosc& r : g) numer(OpisGrubosci(e_, r) + " m");
  }
  return true;
}

void FragmentyOkna::FragmentWgListyClick(std::uint8_t rodzaj) {
  std::vector<std::string> pozycje;
  std::vector<std::uint8_t>& wybrane = rodzaj == 7 ? e_.Edycja.WybraneMaterialy : rodzaj == 8 ? wybranePrzekroje_ : wybraneGrubosci_;
  if (!PozycjeListy(rodzaj, pozycje)) return;
  // The last checks; without them all materials, or the first section or
  // thickness.
  if (wybrane.size() != pozycje.size()) {
    wybrane.assign(pozycje.size(), rodzaj == 7 ? 1 : 0);
    if (!wybrane.empty()) wybrane[0] = 1;
  }
  const char* naglowek = rodzaj == 7 ? "Wybór wg materiałów" : rodzaj == 8 ? "Wybór wg przekrojów" : "Wybór wg grubości";
  okno_.KoniecTrybuEdycji(false, false);
  TFormFragMat d(e_, naglowek, pozycje, wybrane, UsunFrag.Checked(),
                 rodzaj == 7 ? "Fragment/Materiały" : rodzaj == 8 ? "Fragment/Przekroje" : "Fragment/Grubości");
  okno_.NaMiejsceDialogu(d);
  d.ZostawUsun = [this](bool usun) {
    UsunFrag.SetChecked(usun);
    ZostawFrag.SetChecked(!usun);
  };
  d.Podglad = [this] { okno_.Przerysuj(); };
  d.Skroty = [this](ui::KeyChar& k) { okno_.ButtonZamknijKeyPress(k); };
  e_.Edycja.RodzajListyFragmentu = rodzaj;
  e_.Edycja.ZaznaczoneNaLiscie.clear();
  const bool ok = d.ShowModal() == ui::mrOk;
  e_.Edycja.ZaznaczoneNaLiscie.clear();
  e_.Edycja.RodzajListyFragmentu = 0;
  okno_.PozycjaOkna = {d.Left(), d.Top()};
  okno_.KoniecTrybuEdycji(true, true);
  if (!ok) return;
  wybrane = d.Wybrane();
  const bool usun = d.RadioButtonUsun.Checked();
  if (!FragmentWgListy(e_, rodzaj, wybrane, usun))
    KomunikatEdytora(e_, "INFORMACJA",
                     rodzaj == 7 ? "Materiały nie używane" : rodzaj == 8 ? "Przekroje nie używane" : "Grubość nie używana",
                     "", "OK");
  // The panel names the one item kept, or the kind of the fragment.
  std::string panel = rodzaj == 7 ? "Wg materiału" : rodzaj == 8 ? "Wg przekrojów" : "Wg grubości";
  if (!usun && std::count(wybrane.begin(), wybrane.end(), 1) == 1) {
    const auto i = static_cast<std::size_t>(std::find(wybrane.begin(), wybrane.end(), 1) - wybrane.begin());
    const std::string& t = pozycje[i];
    panel = t.substr(t.find('.') + 1);
  }
  okno_.Zoom1_1.Click();
  PoZmianieFragmentu(panel);
  if (rodzaj == 7) return;
  // Sections and thicknesses kept: the arrows step from the last checked
  // one, one at a time; with one checked the button is captioned with it.
  std::int32_t& biezacy = rodzaj == 8 ? biezacyPrzekroj_ : biezacaGrubosc_;
  (rodzaj == 8 ? pozycjePrzekrojow_ : pozycjeGrubosci_) = pozycje;
  biezacy = 0;
  if (usun) return;
  for (std::size_t i = 0; i < wybrane.size(); ++i)
    if (wybrane[i]) biezacy = static_cast<std::int32_t>(i + 1);
  const bool jeden = std::count(wybrane.begin(), wybrane.end(), 1) == 1;
  PokazStrzalki(jeden, rodzaj == 8 ? "Następny lub poprzedni przekrój" : "Następna lub poprzednia grubość");
  if (jeden) okno_.SpeedButtonFrag.SetCaption(pozycje[static_cast<std::size_t>(biezacy - 1)]);
  else if (rodzaj == 8) okno_.SpeedButtonFrag.SetCaption("Przekrój");
  if (jeden && rodzaj == 8) PokazPanelPrzekroju(biezacy);
}

void FragmentyOkna::PokazJedenZListy(std::uint8_t rodzaj) {
  const std::int32_t biezacy = rodzaj == 8 ? biezacyPrzekroj_ : biezacaGrubosc_;
  std::vector<std::string>& pozycje = rodzaj == 8 ? pozycjePrzekrojow_ : pozycjeGrubosci_;
  std::vector<std::uint8_t>& wybrane = rodzaj == 8 ? wybranePrzekroje_ : wybraneGrubosci_;
  if (biezacy < 1 || static_cast<std::size_t>(biezacy) > pozycje.size()) return;
  wybrane.assign(pozycje.size(), 0);
  wybrane[static_cast<std::size_t>(biezacy - 1)] = 1;
  static_cast<void>(FragmentWgListy(e_, rodzaj, wybrane, false, false));  // an empty pick is no fault here
  const std::string& t = pozycje[static_cast<std::size_t>(biezacy - 1)];
  okno_.Zoom1_1.Click();
  PoZmianieFragmentu(t.substr(t.find('.') + 1));
  okno_.SpeedButtonFrag.SetCaption(t);
  PokazStrzalki(true, rodzaj == 8 ? "Następny lub poprzedni przekrój" : "Następna lub poprzednia grubość");
  if (rodzaj == 8) PokazPanelPrzekroju(biezacy);
}

void FragmentyOkna::ZostawJedenMaterial() {
  const auto n = static_cast<std::size_t>(std::max<std::int64_t>(e_.Pliki().MAT.LiczbaRekordow(), 0));
  e_.Edycja.WybraneMaterialy.resize(n, 0);
  if (n > 0) e_.Edycja.WybraneMaterialy[0] = 1;
  FragmentWgListyClick(7);
}

std::int32_t FragmentyOkna::NajwyzszyWybranyMaterial() const {
  for (std::size_t i = e_.Edycja.WybraneMaterialy.size(); i > 0; --i)
    if (e_.Edycja.WybraneMaterialy[i - 1] != 0) return static_cast<std::int32_t>(i);
  return 0;
}

void FragmentyOkna::CzekajNaWybor(std::uint8_t stan) {
  stanWyboru_ = stan;
  const ui::TPoint m = ui::Mouse().CursorPos();
  PopupMenuZosUs.Popup(m.X, m.Y);
}

void FragmentyOkna::WyborObszaruClick() {
  okno_.EdycjaGeometrii->RozpocznijWyborWezlow("Wybierz fragment", [this] {
    wezlyWybrane_.assign(e_.WspolrzedneWezlow.size(), 0);
    for (std::int32_t n : e_.ZbiorWyboru)
      if (n >= 1 && static_cast<std::size_t>(n) <= wezlyWybrane_.size()) wezlyWybrane_[n - 1] = 1;
    CzekajNaWybor(1);
  });
}

void FragmentyOkna::FragPlaszczyznaClick(bool walec) {
  Sufler(e_, walec ? "Fragment/Walec" : "Fragment/Płaszczyzna");
  okno_.EdycjaGeometrii->RozpocznijWyborTrzechWezlow(
      walec ? "Wybierz trzy punkty łuku" : "Wybierz trzy punkty płaszczyzny", [this, walec] {
        const auto& pw = e_.Edycja.PunktyWyboru;
        if (pw.size() < 3) return;
        auto p = [&pw](int i) { return TPunkt3{pw[i].x, pw[i].y, pw[i].z}; };
        const double t = e_.Naglowek().Odchylka;
        const bool ok = walec ? ZaznaczWalec(e_, p(0), p(1), p(2), t, wezlyWybrane_)
                              : ZaznaczPlaszczyzne(e_, p(0), p(1), p(2), t, wezlyWybrane_);
        if (!ok) {
          KomunikatEdytora(e_, walec ? "UWAGA" : "BŁĄD", walec ? "Trzy węzły na prostej" : "Trzy węzły w jednej linii", "",
                           "OK");
          return;
        }
        CzekajNaWybor(walec ? 13 : 3);
      });
}

void FragmentyOkna::ZostawLubUsun(bool usun) {
  UsunFrag.SetChecked(usun);
  ZostawFrag.SetChecked(!usun);
  if (stanWyboru_ != 0) {
    // The nodes chosen by the pick applied; the pick ends with them.
    ZastosujWyborWezlow(e_, wezlyWybrane_, usun, stanWyboru_);
    stanWyboru_ = 0;
    wezlyWybrane_.clear();
    okno_.SpeedButtonZakoncz.Click();
    okno_.Zoom1_1.Click();
    PoZmianieFragmentu();
    return;
  }
  if (tryb3D_) {
    // The marks of "Wybór 3D" applied; the pick ends with them.
    tryb3D_ = false;
    ZastosujPolprzestrzen(e_, zaznaczonePrety_, zaznaczonePlaskie_, usun);
    zaznaczonePrety_.clear();
    zaznaczonePlaskie_.clear();
    okno_.PokazWezly.SetChecked(false);
    okno_.SpeedButtonZakoncz.Click();
    okno_.Zoom1_1.Click();
    PoZmianieFragmentu();
    return;
  }
  if (e_.Edycja.StanFragmentu != 15) return;
  if (usun) {
    // The item showed the elements on subgrade: back to what was shown
    // before it, so that "Cofnij" later returns there too.
    CofnijFragment(e_);
    if (!FragmentNaPodlozu(e_, true)) {
      KomunikatEdytora(e_, "UWAGA", "Brak elementów do pokazania", "");
      PoZmianieFragmentu();
      return;
    }
  }
  okno_.Zoom1_1.Click();
  PoZmianieFragmentu("Płaskie");
}

bool FragmentyOkna::JedenPrzekroj() const {
  return e_.Edycja.StanFragmentu == 8 && biezacyPrzekroj_ > 0 &&
         std::count(wybranePrzekroje_.begin(), wybranePrzekroje_.end(), 1) == 1;
}

void FragmentyOkna::KrokJednegoPrzekroju(std::int32_t krok) {
  if (!JedenPrzekroj()) return;
  biezacyPrzekroj_ = NastepnyCyklicznie(biezacyPrzekroj_, krok, static_cast<std::int32_t>(pozycjePrzekrojow_.size()));
  PokazJedenZListy(8);
}

void FragmentyOkna::UpDownPrzClick(ui::UDBtnType przycisk) {
  e_.ZbiorWyboru.clear();
  const std::int32_t krok = przycisk == ui::btNext ? 1 : -1;
  // The series are tried one after another, each on what the ones before
  // left: a saved fragment of axes, groups, sections or thicknesses read
  // here is at once followed by one step of its own kind (its number kept
  // for the next click).
  const std::int32_t zapisany = e_.Edycja.NumerZapisanegoFragmentu;
  std::int32_t numer = 0;
  if (zapisany > 0) {
    const auto n = static_cast<std::int32_t>(CzytajZapisaneFragmenty(e_).size());
    numer = NastepnyCyklicznie(zapisany, krok, n);
    if (numer > 0) PokazZapisany(numer);
  }
  if (biezacaBelka_ != 0 && liczbaBelek_ > 0) {
    biezacaBelka_ = NastepnyCyklicznie(biezacaBelka_, krok, liczbaBelek_);
    PokazBelkePlyty();
  }
  const std::uint8_t stan = e_.Edycja.StanFragmentu;
  if (stan == 4 && !wybraneOsie_.empty()) {
    biezacaOs_ = NastepnyCyklicznie(biezacaOs_, krok, static_cast<std::int32_t>(wybraneOsie_.size()));
    PokazJednaOs();
  }
  if (stan == 5 && !e_.GrupyElementow.empty()) {
    biezacaGrupa_ = NastepnyCyklicznie(biezacaGrupa_, krok, static_cast<std::int32_t>(e_.GrupyElementow.size()));
    PokazJednaGrupe();
  }
  if (stan == 8 || stan == 9) {
    std::vector<std::string>& pozycje = stan == 8 ? pozycjePrzekrojow_ : pozycjeGrubosci_;
    std::int32_t& biezacy = stan == 8 ? biezacyPrzekroj_ : biezacaGrubosc_;
    if (PozycjeListy(stan, pozycje) && !pozycje.empty()) {
      biezacy = NastepnyCyklicznie(biezacy, krok, static_cast<std::int32_t>(pozycje.size()));
      PokazJedenZListy(stan);
    }
  }
  if (numer > 0) e_.Edycja.NumerZapisanegoFragmentu = numer;
  if (okno_.ButtonZamknij.Enabled()) okno_.ButtonZamknij.SetFocus();
}

}  // namespace qd6::edytor

namespace qd6::edytor {
namespace {

// The fragment by materials of a model of three materials, the second
// ticked.
const ui::FormRegistration kRejestracjaFragmentuMaterialow{"Tobrin6", "TFormFragMat", [] {
  return ui::MakeSample<Edytor>([](Edytor& e) {
    return std::make_unique<TFormFragMat>(e, "Wybór wg materiałów",
                                          std::vector<std::string>{"1. Beton C25/30", "2. Stal S235", "3. Drewno C24"},
                                          std::vector<std::uint8_t>{0, 1, 0}, false);
  });
}};

}  // namespace
}  // namespace qd6::edytor
