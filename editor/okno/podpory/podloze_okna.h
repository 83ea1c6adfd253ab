#pragma once
// The window side of the subsoil: the "Podłoże" button's menu with
// "Winklera..", the three-stiffness dialog of bars, the one-stiffness dialog
// of plane elements and the picks of what rests on the subsoil.
#include <cstdint>
#include <string>
#include <vector>

#include "common/rekordy_podpor.h"
#include "ui/formularz.h"
#include "ui/menu.h"

namespace qd6::edytor {

class TFormDane;
struct Edytor;

class OknoPodloza {
 public:
  OknoPodloza(TFormDane& okno, Edytor& e);

  ui::PopupMenu PopupMenuGrunt;
  ui::MenuItem Winklera;
  ui::MenuItem Uwarstwione;
  ui::MenuItem Jednorodne;
  // "Edytuj": one item a Winkler description ("n.description").
  ui::MenuItem EdycjaPodloza;
  ui::MenuItem SkalujWin;
  // "Edytuj" of the homogeneous half-space.
  ui::MenuItem EdycjaJedno;
  // The whole subsoil deleted (in shells that of bars or of shells), and
  // the descriptions no element uses.
  ui::MenuItem UsunAllPodloze;
  ui::MenuItem UsunZbednePodloze;
  // "Usuń wybrane": the subsoil of picked elements.
  ui::MenuItem UsunWybPodloze;
  // "Zadaj": one item a description, whose elements are picked next.
  ui::MenuItem ZadajPodloze;
  // "Odczyt param.": the picked elements on the subgrade (nodes of the
  // sides of plane models) get a label of their description.
  ui::MenuItem OdczytPodloza;
  // "Lista param.": the descriptions in a list of their parameters.
  ui::MenuItem ListaPodloza;
  // "Lista miejsca": one pick lists the picked elements' subgrade.
  ui::MenuItem ListaMiejscPodloza;
  // "[T] Podłoże" of the view menu: the subsoil on the sketch.
  ui::MenuItem PokazIkonyPodloza;
  // "Pokaż odczyty": the labels of "Odczyt param." drawn (offered while
  // there are some).
  ui::MenuItem PokazOdcPodloza;
  // "Obróć układ" of a space frame on Winkler subgrade: the local systems
  // of picked bars turned about x`, y` or z`, as by the bars menu.
  ui::MenuItem ObrocUkladPodl;
  ui::MenuItem WokolOsiXPodl, WokolOsiYPodl, WokolOsiZPodl;
  // "Z innego zadania": the subgrade of another task of the same mesh.
  ui::MenuItem GruntInny;
  void PodlozeZInnegoZadania();
  // How plates and shells show their subgrade: "Kolory", "Słupki",
  // "Brzegi", "Kreski".
  ui::MenuItem KoloryPod, SlupkiPod, LiniePod, KreskiPod;

  // Display kod (1 .. 4, "Kreski" 4) checked and drawn; `zapisz` keeps it
  // in the settings.
  void UstawPokazPodloza(int kod, bool zapisz);

 private:
  TFormDane& okno_;
  Edytor& e_;
  // The description numbers of the choice list's lines, in their order.
  std::vector<std::uint8_t> numeryListy_;
  void OdczytajPodloze(bool lista = false);
  void PokazParametryPodloza();
  void ListujMiejscaPodloza(const std::vector<TPodlozeElementu>& egr, bool prety, bool wezly);
  // A subsoil dialog at the place the last one was left; true for OK.
  bool Modalnie(ui::Form& f);
  void ZadajPodlozeWinklera();
  // The dialog of description numer with its values; OK changes it (or,
  // with "Dla wszystkich opisów", what all descriptions share).
  void EdytujOpisPodloza(std::uint8_t numer);
  // The layers of description numer in the layered-subsoil dialog; OK puts
  // the changed layers in their place.
  void EdytujPodlozeWarstwowe(Edytor& e, std::uint8_t numer);
  // The half-space dialog with the task's half-space; OK stores it again.
  void EdytujPodlozeJednorodne();
  // Description numer made current and the pick of what rests on it; from
  // the choice list (zListy) a Winkler description of the other kind of
  // element is refused only after the bars-or-shells question.
  void WybierzOpisPodloza(std::uint8_t numer, bool zListy = false);
  // "Skaluj..": every Winkler stiffness times the factor typed.
  void SkalujPodlozeWinklera();
  double MnoznikPodloza_ = 1.0;
  // The one-stiffness dialog, then the pick of the plane elements that rest
  // on the subsoil.
  void ZadajPodlozeWinkleraPlaskich(Edytor& e);
  // The layered-subsoil dialog, then the pick of the plane elements.
  void ZadajPodlozeWarstwowe();
  // The start of the half-space and layered commands: false (the command
  // ended) when the model has no plane elements to rest on them; a shell
  // model then shows its shells only.
  bool PoczatekPodlozaPlaskich(Edytor& e);
  // The half-space dialog; a plate model's elements all rest on it at once,
  // a shell model's are picked.
  void ZadajPodlozeJednorodne();
  // The pick of the plane elements that rest on description numer; a shell
  // region must be level for the layered subsoil.
  void WybierzPlaskieNaPodloze(Edytor& e, std::uint8_t numer, const std::string& prompt);
  // Bars longer than the description's greatest length are cut into equal
  // pieces no longer than it; the pieces keep the bar's subgrade.
  void PodzielDlugiePrety(Edytor& e, const std::vector<std::int32_t>& prety, double maks);
  // Walls and axisymmetric models: the Winkler dialog, then the sides
  // along a segment of nodes.
  void ZadajPodlozeWinkleraKrawedzi(Edytor& e);
  void UsunWybranePodloze();
  // The pick of element sides put on description numer: a segment over
  // the shown nodes.
  void WybierzKrawedzieNaPodloze(Edytor& e, std::uint8_t numer, const std::string& prompt);
};

}  // namespace qd6::edytor
