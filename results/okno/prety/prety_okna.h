#pragma once
// The bars part of the results window, PretyOkna: the bar force menu and
// the bar stress menu (their components, leading components, colour and
// ordinate presentations, scale, interval, read-outs), the component
// buttons of the bar layers, the sides of the bar diagrams ("Strona
// rzędnych") and the forces of a beam across plane elements ("Siły w
// belce", "Siły w paśmie") with the pick of its axis. It is owned by the
// main window (TFormWyniki::Prety) and reaches the window's controls, the
// deflection menu and the variants part through the window it was built
// with.
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "results/okno/prety/dialog_sily_belki.h"
#include "ui/formularz.h"
#include "ui/kontrolki.h"
#include "ui/menu.h"

namespace qd6::wyniki {

struct Wyniki;
class TFormWyniki;
struct OpisPrzyciskuSkladowej;

class PretyOkna {
 public:
  PretyOkna(Wyniki& w, TFormWyniki& okno);
  ~PretyOkna();
  Wyniki& w_;
  TFormWyniki& Okno;
  // The window as the parent of the menus.
  ui::Form& Forma;

  // The bar force menu.
  ui::PopupMenu PopupMenuSilyWew{&Forma, "PopupMenuSilyWew"};
  ui::MenuItem LinieSW{&PopupMenuSilyWew, "LinieSW", "Linie wpływu"};
  ui::MenuItem DrugieSW{&PopupMenuSilyWew, "DrugieSW", "Drugie pręty"};
  ui::MenuItem UsunZmianyStrony{&PopupMenuSilyWew, "UsunZmianyStrony", "Usuń zmiany"};
  ui::MenuItem SkladowaSW{&PopupMenuSilyWew, "SkladowaSW", "Składowa"};
  ui::MenuItem SilaOsiowa{&SkladowaSW, "SilaOsiowa", "N"};
  ui::MenuItem SilaTnaca{&SkladowaSW, "SilaTnaca", "T"};
  ui::MenuItem SilaTy{&SkladowaSW, "SilaTy", "Ty"};
  ui::MenuItem SilaTz{&SkladowaSW, "SilaTz", "Tz"};
  ui::MenuItem MomSkr{&SkladowaSW, "MomSkr", "Ms"};
  ui::MenuItem MomZg{&SkladowaSW, "MomZg", "Mg"};
  ui::MenuItem MomZgy{&SkladowaSW, "MomZgy", "My"};
  ui::MenuItem MomZgz{&SkladowaSW, "MomZgz", "Mz"};
  ui::MenuItem WiodacaSW{&PopupMenuSilyWew, "WiodacaSW", "Wiodąca"};
  ui::MenuItem OsobnoObw{&WiodacaSW, "OsobnoObw", "Osobno"};
  ui::MenuItem OsiowaObw{&WiodacaSW, "OsiowaObw", "Wg N"};
  ui::MenuItem TnacaObw{&WiodacaSW, "TnacaObw", "Wg T"};
  ui::MenuItem TnacaYObw{&WiodacaSW, "TnacaYObw", "Wg Ty"};
  ui::MenuItem TnacaZObw{&WiodacaSW, "TnacaZObw", "Wg Tz"};
  ui::MenuItem SkrecaObw{&WiodacaSW, "SkrecaObw", "Wg Ms"};
  ui::MenuItem ZginaObw{&WiodacaSW, "ZginaObw", "Wg Mg"};
  ui::MenuItem ZginaYObw{&WiodacaSW, "ZginaYObw", "Wg My"};
  ui::MenuItem ZginaZObw{&WiodacaSW, "ZginaZObw", "Wg Mz"};
  ui::MenuItem KolorySW{&PopupMenuSilyWew, "KolorySW", "Rozkład kolorowy"};
  ui::MenuItem WykresySW{&PopupMenuSilyWew, "WykresySW", "Wykresy rzędnych"};
  ui::MenuItem StronaSW{&PopupMenuSilyWew, "StronaSW", "Strona rzędnych"};
  ui::MenuItem JednaStrona{&StronaSW, "JednaStrona", "Jedna strona"};
  ui::MenuItem DwieStrony{&StronaSW, "DwieStrony", "Dwie strony"};
  ui::MenuItem ZmianaStrony{&StronaSW, "ZmianaStrony", "Zmiana strony"};
  ui::MenuItem SkalaSW{&PopupMenuSilyWew, "SkalaSW", "Skala rzędnych.."};
  ui::MenuItem UgietySW{&PopupMenuSilyWew, "UgietySW", "Model ugięty"};
  ui::MenuItem PrzedzialSW{&PopupMenuSilyWew, "PrzedzialSW", "Przedział wart.."};
  ui::MenuItem OdczytySW{&PopupMenuSilyWew, "OdczytySW", "Odczyt wartości"};
  ui::MenuItem PokazOdczytySW{&PopupMenuSilyWew, "PokazOdczytySW", "Pokaż odczyty"};
  ui::MenuItem PelnaListaSW{&PopupMenuSilyWew, "PelnaListaSW", "Pełna lista"};
  ui::MenuItem NumZmienneSW{&PopupMenuSilyWew, "NumZmienneSW", "War.zmienne"};
  ui::MenuItem PrzebiegSW{&PopupMenuSilyWew, "PrzebiegSW", "Przebieg"};
  ui::MenuItem ListaSW{&PopupMenuSilyWew, "ListaSW", "Lista wartości"};
  ui::MenuItem StaraListaSW{&PopupMenuSilyWew, "StaraListaSW", "Stara lista"};
  // The bar stress menu.
  ui::PopupMenu PopupMenuSigmaB{&Forma, "PopupMenuSigmaB"};
  ui::MenuItem SkladowaSB{&PopupMenuSigmaB, "SkladowaSB", "Składowa"};
  ui::MenuItem NormalneBp{&SkladowaSB, "NormalneBp", "Normalne (+)"};
  ui::MenuItem NormalneBm{&SkladowaSB, "NormalneBm", "Normalne (-)"};
  ui::MenuItem TnaceB{&SkladowaSB, "TnaceB", "Tnące"};
  ui::MenuItem TnaceBy{&SkladowaSB, "TnaceBy", "Tnące y`"};
  ui::MenuItem TnaceBz{&SkladowaSB, "TnaceBz", "Tnące z`"};
  ui::MenuItem SkrecanieB{&SkladowaSB, "SkrecanieB", "Od skręcania"};
  ui::MenuItem NormalneB{&SkladowaSB, "NormalneB", "Normalne"};
  ui::MenuItem DrugieSigB{&PopupMenuSigmaB, "DrugieSigB", "Drugie pręty"};
  ui::MenuItem StronaSB{&PopupMenuSigmaB, "StronaSB", "Strona rzędnych"};
  ui::MenuItem KolorySB{&PopupMenuSigmaB, "KolorySB", "Rozkład kolorowy"};
  ui::MenuItem WykresySB{&PopupMenuSigmaB, "WykresySB", "Wykresy rzędnych"};
  ui::MenuItem UgietySB{&PopupMenuSigmaB, "UgietySB", "Model ugięty"};
  ui::MenuItem SkalaSB{&PopupMenuSigmaB, "SkalaSB", "Skala rzędnych"};
  ui::MenuItem PrzedzialSB{&PopupMenuSigmaB, "PrzedzialSB", "Przedział wart.."};
  ui::MenuItem PokazOdczytySB{&PopupMenuSigmaB, "PokazOdczytySB", "Pokaz odczyty"};
  ui::MenuItem ListaSB{&PopupMenuSigmaB, "ListaSB", "Lista wartości"};
  ui::MenuItem StaraListaSB{&PopupMenuSigmaB, "StaraListaSB", "Stara lista"};
  ui::MenuItem PelnaListaSB{&PopupMenuSigmaB, "PelnaListaSB", "Pełna lista"};
  ui::MenuItem NumZmienneSB{&PopupMenuSigmaB, "NumZmienneSB", "War.zmienne"};
  ui::MenuItem PrzebiegSB{&PopupMenuSigmaB, "PrzebiegSB", "Przebieg naprężeń"};
  ui::MenuItem OdczytSB{&PopupMenuSigmaB, "OdczytSB", "Odczyt wartości"};

  // ---- the bar layers' menus, read-outs and component buttons ----
  // The component, presentation and deformed-model items of the bar force,
  // bar stress and deflection menus, and the bar stress button.
  void PodlaczMenuPretow();
  void WybierzSkladowaSil(ui::MenuItem& pozycja, int skladowa);
  void WybierzSkladowaNaprezen(ui::MenuItem& pozycja, int skladowa);
  void KoloryPretowClick(bool naprezenia);
  void UgietyPretowClick(bool naprezenia);
  // "Skala rzędnych" of the bar force or bar stress menu: the multiplier of
  // the layer's ordinates.
  void SkalaRzednychClick(bool naprezenia);
  void PrzedzialPretowClick();
  // "Odczyt wartości" of the bar force and bar stress menus: the dialog
  // when "M" is down, then the pick of nodes or bars.
  void InstalujOdczytyPretow();
  void OdczytPretowClick(bool sily);
  void OdczytSilWewnetrznych(bool sily);
  // `wezly`: the nodes a segment or an arc picked; `okno`: the window
  // dragged (the pick is made from it).
  // `prety`: the figure gave the bars themselves in `wezly`.
  bool MyszOdczytuPretow(const std::vector<std::int32_t>& wezly, const std::optional<ui::TRect>& okno,
                         bool prety = false);
  // "Strona rzędnych": the sides of the bar diagrams; "Zmiana strony"
  // picks the bars whose diagrams go to the other side.
  void InstalujStronyRzednych();
  void ZmianaStronyClick();
  bool MyszZmianyStrony(bool wDol, ui::MouseButton b, int x, int y);
  ui::MenuItem* PozycjaPrzyciskuSkladowej(int n);
  bool OpiszPrzyciskiZbrojenia(std::array<OpisPrzyciskuSkladowej, 10>& B);
  void ZaznaczSkladowaSil();

  // ---- forces of a beam across plane elements (sily_belki_okna.cpp) ----
  void PodlaczSilyWBelce();
  // "Siły w belce" / "Siły w paśmie": the options, then the pick of the
  // beam's axis (or the beams of the last run at once).
  void PokazSilyWBelce();
  void PokazUstawieniaPasma();
  void WybierzOsPasma();
  // The picked nodes make the axis; its course opens.
  void ZakonczWyborOsiBelki();
  void PokazPrzebiegSil();
  // The mouse while a beam's axis is picked; true when it took the event.
  bool MyszOsiBelki(bool wDol, ui::MouseButton b, int x, int y);
  void ZakonczSilyWBelce();
  bool WyborOsiBelki = false;
  TOpcjeSilWBelce OpcjeSilWBelce;
  std::vector<std::int32_t> WezlyOsi;  // the nodes picked for the axis
  std::vector<TOsBelki> OsieBelki, OstatnieOsieBelki;
};

}  // namespace qd6::wyniki
