#pragma once
// The fragment commands of the results window: the button "Fragment" and
// its menu (the whole model, plane elements only, bars only, the window
// pick, the mesh outline, the removed part, the whole extent, the
// structure of the current variant, the undo of a choice) and the
// keep-or-remove menu after a picked fragment.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "results/fragmenty.h"
#include "ui/geometria.h"
#include "ui/klawisze.h"
#include "ui/menu.h"

namespace qd6::wyniki {

class TFormWyniki;
struct Wyniki;

struct FragmentyOkna {
  FragmentyOkna(Wyniki& w, TFormWyniki& okno);
  ~FragmentyOkna();
  TFormWyniki& Okno;
  Wyniki& w_;

  ui::PopupMenu PopupMenuFragment;
  // The items in the order the menu shows them, with its separators.
  ui::MenuItem CzytajFragment{&PopupMenuFragment, "CzytajFragment", "Czytaj fragment"};
  ui::MenuItem CalyModelFrag{&PopupMenuFragment, "CalyModelFrag", "[C] Cały model"};
  ui::MenuItem PlytaBelka{&PopupMenuFragment, "PlytaBelka", "Płyta/Belka"};
  ui::MenuItem TylkoPlaskie{&PopupMenuFragment, "TylkoPlaskie", "tylko Powłoki"};
  ui::MenuItem TylkoBelki{&PopupMenuFragment, "TylkoBelki", "tylko Pręty"};
  ui::MenuItem TylkoPodp{&PopupMenuFragment, "TylkoPodp", "tylko Podpory"};
  ui::MenuItem tylkoSlupy{&PopupMenuFragment, "tylkoSlupy", "tylko Słupy"};
  ui::MenuItem tylkoSciany{&PopupMenuFragment, "tylkoSciany", "tylko Ściany"};
  ui::MenuItem AktualnyFrag{&PopupMenuFragment, "AktualnyFrag", "Aktualny"};
  ui::MenuItem Kreska1{&PopupMenuFragment, "N1", "-"};
  ui::MenuItem FragOkno{&PopupMenuFragment, "FragOkno", "Wybór obszaru"};
  ui::MenuItem FragWspolrzedne{&PopupMenuFragment, "FragWspolrzedne", "Współrzędne"};
  ui::MenuItem FragIJK{&PopupMenuFragment, "FragIJK", "Płaszczyzna"};
  ui::MenuItem Frag3D{&PopupMenuFragment, "Frag3D", "Wybór 3D"};
  ui::MenuItem FragWalec{&PopupMenuFragment, "FragWalec", "Walec"};
  ui::MenuItem FragStozek{&PopupMenuFragment, "FragStozek", "Stożek"};
  ui::MenuItem OsieiPoziomy{&PopupMenuFragment, "OsieiPoziomy", "[O] Osie i poziomy.."};
  ui::MenuItem GrupyElem{&PopupMenuFragment, "GrupyElem", "Grupy elementów"};
  ui::MenuItem ZapiszFragment{&PopupMenuFragment, "ZapiszFragment", "Zapisz fragment"};
  ui::MenuItem Kreska2{&PopupMenuFragment, "N2", "-"};
  ui::MenuItem FragMat{&PopupMenuFragment, "FragMat", "Materiały.."};
  ui::MenuItem GatunkiStali{&PopupMenuFragment, "GatunkiStali", "Gatunki stali.."};
  ui::MenuItem FragPrz{&PopupMenuFragment, "FragPrz", "Przekroje.."};
  ui::MenuItem FragGrub{&PopupMenuFragment, "FragGrub", "Grubości.."};
  ui::MenuItem Kreska3{&PopupMenuFragment, "N3", "-"};
  ui::MenuItem ZarysModelu{&PopupMenuFragment, "ZarysModelu", "Zarys siatki"};
  ui::MenuItem PokazUsunFrag{&PopupMenuFragment, "PokazUsunFrag", "Pokaż usunięte"};
  ui::MenuItem Kreska4{&PopupMenuFragment, "N4", "-"};
  ui::MenuItem PokazCalyFrag{&PopupMenuFragment, "PokazCalyFrag", "Pokaż cały"};
  ui::MenuItem CofnijF{&PopupMenuFragment, "CofnijF", "Cofnij"};
  ui::PopupMenu PopupMenuZosUs;
  ui::MenuItem ZostawFrag{&PopupMenuZosUs, "ZostawFrag", "Zostawić"};
  ui::MenuItem UsunFrag{&PopupMenuZosUs, "UsunFrag", "Usunąć"};

  // "Fragment": the menu at the mouse.
  void LabelFragmentClick();
  void CalyModelFragClick();
  void TylkoPlaskieClick();
  void TylkoBelkiClick();
  // "Wybierz powłoki lub pręty" in the message's choice mode: "Pręty"
  // leaves the bars alone in the picture, "Powłoki" the plane elements;
  // false when the message is closed without a choice.
  bool WybierzPretyLubPowloki();
  void FragOknoClick();
  // The window pick of a fragment begins ("Wybierz fragment").
  void WybierzFragmentOknem();
  // "Zostawić" or "Usunąć" after the pick.
  void ZostawUsunClick(bool zostaw);
  // "Płaszczyzna", "Walec", "Stożek": the pick of three nodes (the plane
  // through them, the cylinder through their circle) or of four (the cone
  // on that circle through the fourth), ended by the third node or, for
  // the cone, by the right button; the nodes on the surface within the
  // task's accuracy are kept or removed. "Wybór 3D": three points of a
  // plane (the third may be a free point), then the bars and plane
  // elements on the side its normal points to are kept or removed.
  enum class PunktyFragmentu : std::uint8_t { Brak, Plaszczyzna, Walec, Stozek, Polprzestrzen };
  void FragIJKClick();
  void FragWalecClick();
  void FragStozekClick();
  void Frag3DClick();
  void FragmentWgPlaszczyzny(bool zostaw);
  void FragmentWgWalca(bool zostaw);
  void FragmentWgStozka(bool zostaw);
  void FragmentPolprzestrzeni();
  // "tylko Podpory", "tylko Słupy", "tylko Ściany": only the nodes of the
  // supports (of column or wall type), no element, in the reactions layer;
  // a window pick then keeps or removes picked nodes of them.
  void TylkoPodpClick();
  void tylkoSlupyClick();
  void tylkoScianyClick();
  // "Płyta/Belka" of a plate with beams: its sub-items ("Tylko płyta" and
  // the beams of .BLP), a click on one and the step to the plate or beam
  // BelkaFragmentu (1 the plate, k + 1 beam k; 0 none chosen); the
  // captions kept for the Fragment button.
  void MenuBelekPlyty();
  void WybierzBelkePlyty(const std::string& pozycja);
  void NastepnaBelkaFragmentu();
  std::int32_t BelkaFragmentu = 0;
  std::vector<std::string> NazwyBelekPlyty;
  // Ctrl+P: the supports, the columns, the walls, the whole model in turn.
  void ZmienFragmentPodpor();
  // The whole model without leaving a member design: with the design
  // layer on and one material chosen, the elements of that material ("[C]
  // Cały model" or "tylko Pręty" lets the bars in, "[C] Cały model" or
  // "tylko Powłoki" the plane elements) and the panel "Cały(Mat)";
  // otherwise every element, the button blue and the panel "Cały". True
  // when the material limited it.
  bool PokazCalyModelOkna();
  void PokazCalyFragClick();
  void PokazUsunFragClick();
  void AktualnyFragClick();
  void CofnijClick();
  // "Materiały..", "Przekroje.." (bars only first in a model with plane
  // elements), "Grubości.." (plane elements only first in a model with
  // bars): the check-list dialog, then the fragment of the ticked items.
  void FragMatClick();
  void FragPrzClick();
  void FragGrubClick();
  // The materials ticked (1-based, empty when cancelled); a running steel
  // or timber design goes on over them unless `wymiarujPonownie` is false
  // (the design dispatch, which asked for the fragment, goes on itself).
  std::vector<std::int32_t> FragmentWgMaterialu(bool wymiarujPonownie = true);
  void FragmentWgPrzekroju();
  void FragmentWgGrubosci();
  // The one section of a section fragment: named on the button, over the
  // picture and in the fragment panel, its outline in the section box.
  void PokazPrzekrojFragmentu();
  // The section box's paint event: its picture on its own canvas.
  void PaintBoxPrzPaint();
  // The section box's picture (canvas, width, height): the outline's parts
  // and the axes.
  void RysujPrzekroj(ui::Canvas& c, int W, int H);
  // The outline points in the box's pixels, entry 0 the centroid's image.
  std::vector<ui::TPoint> PunktyObrysu;
  // "Zapisz fragment": the shown fragment appended to the task's .FRA under
  // the description of TFormOpisFrag. "Czytaj fragment": its sub-items, the
  // saved fragments, each shown by its click (`WybierzZapisanyFragment`)
  // and stepped through by the stepper beside "Fragment".
  void ZapiszFragmentClick();
  // "Gatunki stali..": in the steel layer, one sub-item per steel grade of
  // the bars' design records (when there are several); a click shows the
  // bars of that grade (kind 100).
  void FragmentWgGatunkuStali(const std::string& pozycja);
  std::int32_t GatunekFragmentu = 0;
  // "Współrzędne": the box of coordinate ranges of TFormWyborXYZ; every
  // node inside it, widened by the task's accuracy, is kept or removed.
  void FragWspolrzedneClick();
  // True when the dialog was closed with OK and the fragment made.
  bool FragmentWgWspolrzednych();
  void WybierzZapisanyFragment(const std::string& pozycja);
  void CzytajZapisanyFragment();
  // The saved fragment shown (1-based, 0 none) and how many the menu listed.
  std::int32_t ZapisanyFragment = 0, LiczbaZapisanychFragmentow = 0;
  // "[O] Osie i poziomy.." (also Ctrl+O) and "Grupy elementów" (also J):
  // the check-list dialog TFormWyborOsi forms the fragment; then the
  // picture, the stepper of a single group and the design layers follow.
  void OsieiPoziomyClick();
  void GrupyElemClick();
  void FragmentWgOsiIPoziomow();
  void FragmentWgGrup();
  // The single group `GrupaFragmentu` shown alone (the stepper, Ctrl+J),
  // and the groups of WybraneGrupy shown again.
  void FragmentJednejGrupy();
  void FragmentWgWybranychGrup();
  // Ctrl+J: the next element group becomes the fragment.
  void NastepnaGrupaFragmentu();
  // The stepper beside "Fragment" after a single section, thickness or
  // group: the next (`wGore`) or previous one, wrapping, shown alone.
  void UpDownPrzClick(bool wGore);
  // The preview of the axes or groups ticked in their dialog, over the
  // picture (nothing outside the dialog).
  void RysujPodglad(ui::Canvas& c);
  // With exactly one material ticked: "Materiał nr: n (name)" in the
  // picture's second text row.
  void RysujNumerMaterialu(ui::Canvas& c);
  // The ticks last confirmed, one byte per material, section and thickness
  // group (empty before the first choice and after the whole model).
  std::vector<std::uint8_t> WybraneMaterialy, WybranePrzekroje, WybraneGrubosci;
  // The single choice: the material of the design, the section and the
  // thickness group (0 none).
  std::int32_t MaterialWymiarowania = 0, PrzekrojFragmentu = 0, GruboscFragmentu = 0;
  // The ticks of the last "OK" of the axes and of the groups dialog, one
  // byte per item; the groups chosen (entry k for group k + 1) and the
  // single one stepped (0 none).
  std::vector<std::uint8_t> WybraneOsie, TickiGrup, WybraneGrupy;
  std::int32_t GrupaFragmentu = 0;

  // The mouse while the fragment's window is dragged; true when it took
  // the event.
  bool Mysz(bool wDol, ui::MouseButton b, int x, int y);

  // Run once after a picked fragment has been applied (the steel shell's
  // new place), then dropped.
  std::function<void()> PoWyborze;

  // Set while the groups dialog chooses the elements of a new RC design
  // place (cleared when the dialog closes); after its "OK" the plane
  // elements of the groups (1-based) and the name of its one group.
  bool PrzypisanieZbrojenia = false;
  std::vector<std::int32_t> ElementyPrzypisania;
  std::string OpisGrupyPrzypisania;

  // The fragment's button and status panel for a fragment shown ("napis").
  void OznaczFragment(const char* napis);

  // The nodes of a plane, cylinder or cone fragment are being picked.
  bool WyborPunktowTrwa() const { return WyborPunktow != PunktyFragmentu::Brak; }

 private:
  // The picture again over the shown part: maxima, zoom 1, scale, centre.
  void Odswiez();
  void ZaznaczRodzaj(ui::MenuItem* rodzaj);
  void TylkoJedenRodzaj(bool plaskie);
  void UstawMenuFragmentu();
  // The saved fragments of .FRA as the sub-items of "Czytaj fragment".
  void MenuZapisanychFragmentow();
  // The steel grades of the bars as the sub-items of "Gatunki stali..".
  void MenuGatunkowStali();
  // The axes or groups dialog and its opener's steps (kind 4 or 5).
  void FragmentWgWyboru(RodzajFragmentu rodzaj);
  // The steel and timber layers over the new fragment: the steel sections
  // classified and the timber ones checked again.
  void OdswiezWarstwyWymiarowania();
  // "Wszystkie pręty" of the steel and the timber menu ticked (their force
  // filters off) while one of the layers is shown.
  void WszystkiePretyWarstw();
  // The steel or timber layer of a material fragment: both layers and the
  // RC one off, the member results dropped and the design of the new
  // fragment started again; true when it was.
  bool WymiarujFragmentPonownie();
  // The stepper at the top of the Fragment button.
  void PokazKrokowiec(bool pokaz);
  // The preview of the open axes or groups dialog.
  std::vector<std::uint8_t> WezlyPodgladu;
  std::vector<std::int32_t> GrupyPodgladu;
  // The dialog of the fragments by a property: its caption, items, ticks
  // (`wybrane` kept on OK) and the fragment applied; the ticks confirmed,
  // empty after "Anuluj".
  std::vector<std::int32_t> FragmentWgListy(RodzajFragmentu rodzaj, const char* tytul,
                                            const std::vector<std::string>& pozycje, std::vector<std::uint8_t>& wybrane,
                                            const std::vector<std::uint8_t>& domyslne, bool& zostaw);
  bool WyborFragmentu = false;
  PunktyFragmentu WyborPunktow = PunktyFragmentu::Brak;
  bool MyszPunktow(bool wDol, ui::MouseButton b, int x, int y);
  void WybierzPunktyFragmentu(PunktyFragmentu rodzaj);
  // The node icons of a fragment pick: the nodes it may take.
  void OznaczWezlyDoWyboru();
  void ZdejmijWezlyDoWyboru();
  // The end of a picked fragment: prompt cleared, pick ended, picture fitted.
  void ZakonczPunktyFragmentu();
  void ZastosujPolprzestrzen(bool zostaw);
  // The nodes found on a cylinder or a cone (`jest`) applied, or refused.
  void ZastosujWezlyPowierzchni(bool jest, const std::vector<std::uint8_t>& wezly, bool zostaw);
  // The result of the half-space test: one byte per bar and plane element.
  std::vector<std::uint8_t> PretyPoStronie, ElementyPoStronie;
  // The support fragment of its menu item: 0 every support, 3 columns, 4
  // walls.
  void FragmentPodpor(ui::MenuItem& pozycja, std::uint8_t rodzaj);
  bool FragmentPodporZaznaczony() const;
  // Support types of that kind in .TYP.
  bool JestTypPodpory(std::uint8_t rodzaj) const;
  bool SaPodpory() const;
  std::optional<ui::TPoint> poczatek_;
  std::vector<std::int32_t> ZbiorWyboru;
  ui::TPoint PunktMenu{};
};

}  // namespace qd6::wyniki
