#pragma once
// The window side of materials: the popup menu of the main window's
// "Materiał" button, prepared before it shows; its commands with their
// dialogs; and the pick that gives the current material to bars and plane
// elements until "Zakończ".
#include <memory>
#include <string>
#include <vector>

#include "ui/kontrolki.h"
#include "common/rekordy_modelu.h"
#include "ui/menu.h"

namespace qd6::edytor {

class TFormDane;
class DialogMaterialu;
struct Edytor;

class MaterialyOkna {
 public:
  MaterialyOkna(Edytor& e, TFormDane& okno);

  ui::PopupMenu PopupMenuMat;
  ui::MenuItem PokazMat;
  ui::MenuItem JakPokazac;
  ui::MenuItem MapaMat;
  ui::MenuItem BrzegiMat;
  ui::MenuItem Stal;
  ui::MenuItem Beton;
  ui::MenuItem Drewno;
  ui::MenuItem InnyMat;
  ui::MenuItem MatGrunt;
  ui::MenuItem ZadajMat;
  ui::MenuItem EdytujMat;
  ui::MenuItem UsunWszystkieMat;
  ui::MenuItem UsunZbedneMat;
  ui::MenuItem ZamienMat;
  ui::MenuItem OdczytMat;
  ui::MenuItem ListaMat;
  // The list of a model with second materials: the first, the second or
  // both elements' materials counted.
  ui::MenuItem ListaMat2;
  ui::MenuItem ListaPierwsze;
  ui::MenuItem ListaDrugie;
  ui::MenuItem ListaRazem;
  ui::MenuItem ListaZmiennosci;
  ui::MenuItem UsunZmiennosci;
  ui::MenuItem PelnyMat;
  ui::MenuItem ZBazyInny;
  ui::MenuItem EdycjaBazyInny;
  ui::MenuItem EdycjabazyPelny;
  // Plastic analysis with several materials: "Zadaj wszędzie " + the name
  // of material 1, which every plane element then gets.
  ui::MenuItem ZadajPlast;

  // Repairs the references, writes the default concrete of a model of plane
  // elements without material, sets which items show and fills the lists.
  void PrzygotujMenuMaterialow(Edytor& e);

 private:
  Edytor& e_;
  TFormDane& okno_;
  ui::NotifyEvent zakonczPoprzednie_;

  enum class Rodzaj { Stal, Beton, Drewno, Inny, Grunt, Pelny };
  // The assign command of a kind: its dialog, the record written, then the
  // pick when a material was added.
  void ZadajMaterial(Edytor& e, Rodzaj r);
  // "Grunt..": the soil of material 1 edited, or a new one.
  void ZadajMaterialGrunt(Edytor& e);
  void RozpocznijZadawanie(Edytor& e);
  // Material n (1-based) of "Zadaj materiał" or of the choice list made
  // current and given by picking.
  void ZadajMaterialZMenu(Edytor& e, std::int32_t n);
  // The pick of a shell material: its three axis points at nodes (written
  // into its .MAP record), then, with `potemElementy`, the elements given it.
  void RozpocznijMaterialPowloki(Edytor& e, bool potemElementy);
  void ZadajWybranym(Edytor& e);
  void Zamien(Edytor& e);
  // Shows the current record in its kind's dialog in view mode; false when
  // it was closed by "Anuluj" (the list stops there). A changed description
  // of an other or soil material renames it.
  bool PokazMaterial(Edytor& e);
  // The dialog's "[R]ysuj" and the keys typed on its OK go to this window.
  void Podlacz(DialogMaterialu& d);
  void PokazListeMaterialow(Edytor& e);
  void OdczytajWybrany(Edytor& e);
  void ZapiszElementyIKrok(Edytor& e);
  // "Usuń zbędne": the question, then the unused materials deleted; false
  // when the answer was "Nie".
  bool UsunZbedneZPytaniem(Edytor& e);
  void Odswiez();
  // The full description: its dialog by the model type (shells: the shell
  // material, stored in .MAP with a material of kind 6 naming it).
  bool ZadajMaterialPelny(Edytor& e, TMaterial& wynik, bool& dodaj);
  // Entry n (1-based) of the material base shown and, on OK, added as a
  // new material given by picking.
  void MaterialZBazy(Edytor& e, int n);
  // The base browser of the material base (powloki: the shell base).
  void EdytujBazeMaterialow(Edytor& e, bool powloki);
};

}  // namespace qd6::edytor
