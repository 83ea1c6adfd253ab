#pragma once
// The window side of the support commands: the "Podpory" menu of the main
// window's button, the kind dialogs it opens, and the node picks that place
// or delete supports. The commands themselves are in editor/podpory.
#include <memory>
#include <string>

#include "common/rekordy_podpor.h"
#include "editor/okno/podpory/podloze_okna.h"
#include "editor/okno/podpory/okno_szablonu.h"
#include "editor/okno/podpory/wiezy_okna.h"
#include "ui/dialogi.h"
#include "ui/menu.h"

namespace qd6::edytor {

class TFormDane;
struct Edytor;

class OknoPodpor {
 public:
  OknoPodpor(TFormDane& okno, Edytor& e);
  // The hooks it left in the editor's state go with it.
  ~OknoPodpor();

  ui::PopupMenu PopupMenuPodpory;
  ui::MenuItem Sztywne;
  ui::MenuItem Podatne;
  ui::MenuItem Slupy;
  ui::MenuItem Sciany;
  ui::MenuItem Fundamenty;
  ui::MenuItem UsunPodp;
  ui::MenuItem UsunAllPodp;
  ui::MenuItem OdczytPodp;
  // "Nieliniowe": the non-linear features of supports, ticked while the
  // task has some; "Zadaj parametry", "Pokaż podpory", "Usuń parametry",
  // "Odczyt parametrów" and their "Pokaż odczyty".
  ui::MenuItem NielinioweP;
  ui::MenuItem ZadajNielinP;
  // "Podpory z pliku..": elastic supports from a text file.
  ui::MenuItem PodporyPlik;
  // "Edytuj": the springs of a support given by its stiffnesses.
  ui::MenuItem EdytujPodp;
  // The default support types of new plates ("$$$$.TYP" in the program
  // folder): the task's types saved as them, and the file deleted.
  ui::MenuItem PodporyDomyslne;
  ui::MenuItem UsunDomyslne;
  // "Średnica ikony..": the diameter of support icons in pixels.
  ui::MenuItem SrednicaIkony;
  // "Pokaż podpory" of the non-linear supports: squares at their nodes.
  ui::MenuItem PokazNielinP;
  // "[P] Pokaż podpory": the twin of "[P] Podpory" of the "Pokaż" menu,
  // offered while the task has supports.
  ui::MenuItem PokazPodpory;
  // "Pokaż typ": one item a support type.
  ui::MenuItem PokazOpisPodp;
  // "Zadaj podporę": one item a support type, which places supports of
  // that type at the nodes picked next (also from the "Podpory" list).
  ui::MenuItem MiejscePodp;
  // A task of locked structure: "Usuń zmiany podpór" deletes the changes of
  // the supports per load case, "Przywróć dla obc." brings every support
  // back in the current case.
  ui::MenuItem UsunZmianyPodp;
  ui::MenuItem PrzywrocPodp;
  // "Zamień..": the supports of one type at shown nodes given another.
  ui::MenuItem ZamienPodp;
  // "Edytuj typ": one item a type, which rewrites it in its kind dialog.
  ui::MenuItem EdytujTypPodp;
  // "Zbędne typy": the types no support uses removed, after the question.
  ui::MenuItem UsunZbednePdp;
  // "Odczyt sztywności": the stiffnesses of picked supports as read-outs,
  // shown while "Pokaż odczyty" is ticked.
  ui::MenuItem OdczytSztywPodp;
  ui::MenuItem PokazOdczytyPdp;
  // "Usuń parametry": the non-linear features of picked supports removed.
  ui::MenuItem UsunNielinP;
  ui::MenuItem OdczytNielinP;
  ui::MenuItem PokazOdczytyNielinPdp;
  // "Odczyt podpór": read-outs of what the picked supports are.
  ui::MenuItem OdczytPodpor;
  // "Lista typów" and "Lista podpór" (editor/okno/podpory/lista_podpor.cpp).
  ui::MenuItem PokazListaTypPdp;
  ui::MenuItem PokazListaPodp;
  ui::OpenDialog OpenDialogPodpory;
  // "Szablon": a support template made from the model's columns ("Nowy.."),
  // read from the base and placed ("Zadaj..") or edited ("Edytuj.."), and
  // "Szablon z pliku..": one made from a text file.
  ui::MenuItem Szablon;
  ui::MenuItem NowySzablon;
  ui::MenuItem ZadajSzablon;
  ui::MenuItem EdytujSzablon;
  ui::MenuItem SzablonTXT;
  ui::OpenDialog OpenDialogSzablon;
  // The shift dialog of the template held in memory; formularz: the
  // template form it returns to, or null when its OK places the template.
  void PrzesunSzablonPodpor(TFormSzablon* formularz);
  // The template form or the shift dialog is open: the command buttons
  // stay locked until it ends.
  bool OknoSzablonuOtwarte() const;
  // The "Podłoże" button's menu: the subgrade of bars.
  OknoPodloza Podloze;
  // The "Więzy" button's menu: degrees of freedom and dependent nodes.
  OknoWiezow Wiezy;

  // Some support is non-linear: a .NPD record, or a limit of a support
  // from a file.
  bool SaPodporyNieliniowe(Edytor& e);

 private:
  TFormDane& okno_;
  Edytor& e_;
  std::unique_ptr<TFormSzablon> formSzablon_;
  std::unique_ptr<TFormPrzesunPdp> formPrzesun_;
  void PodlaczPoleceniaPodpor();
  void PodlaczSzablony();
  // A ".SZA" file of the base chosen and read into the template; false
  // when cancelled or unreadable.
  bool CzytajPlikSzablonu();
  void PokazSzablon(bool nowy, bool edytowany);
  void SzablonZPliku();
  void NowySzablonPodpor();
  // One pick of the wall lines of "Nowy..": each leg whose wall supports
  // have one type becomes a wall entry, labelled at its middle.
  void DodajScianyDoSzablonu();
  // The end of that pick: the whole model, the labels gone, the form open.
  void OtworzSzablonPodpor();
  bool scianySzablonu_ = false;
  void ZadajSzablonZBazy();
  void PodlaczZmianyUkladu();
  void PodlaczWidokPodpor();
  void PodlaczTypyDomyslne();
  // The items shown for the model type, the task's data and the menu mode.
  void UstawPozycjeMenu(Edytor& e);
  int UstawPozycjeTypow(Edytor& e);
  void PokazMenu();
  // The items of a locked structure (the accidental-load task takes single
  // supports out per load case).
  void UstawMenuZablokowanejStruktury(Edytor& e);
  static bool UsuwanieDlaSchematu(Edytor& e);
  // The file asked for, its lines read; two lines or more open the dialog
  // that attaches its supports.
  void PodporyZPlikuTekstowego();
  // The pick of "Edytuj": the first picked node's .PTX records, each in its
  // dialog and written back in place.
  void EdytujSztywnoscPodpory(Edytor& e);
  // Supports of type `numer` of .TYP placed by the picks that follow.
  void WybierzTyp(Edytor& e, std::int32_t numer, bool zMenu);
  // Type numer of .TYP in the dialog of its kind; OK writes it over the
  // type and gives every support of that type its components.
  void EdytujTypPodpory(Edytor& e, std::int32_t numer);
  // The file of default support types in the program folder.
  std::string PlikDomyslnychTypow() const;
  // Shows a kind dialog; after OK stores its type and starts the pick.
  template <class Dialog>
  void ZadajPodpore();
  void RozpocznijWyborPodpor(Edytor& e, const std::string& prompt);
  // "Nowa podpora" ("Nowy słup", "Nowa ściana") of the pick menu while
  // supports of kind `rodzaj` are placed: its dialog again, and the pick
  // goes on with the type it gives.
  void NowaPodporaWWyborze(TRodzajPodpory rodzaj);
  void RozpocznijUsuwanie();
  // "Odczyt typu": the type of the first picked support in its kind dialog,
  // read-only but for its name.
  void RozpocznijOdczyt();
  void PokazTyp(Edytor& e);
  // Type `typ` read-only in the dialog of its kind (its name may change).
  void PokazTypWOknie(Edytor& e, std::int32_t typ);
  // "Pokaż typ" of type `typ`: its supports marked, then its dialog.
  void PokazTypZMenu(std::int32_t typ);
  // "Zamień..": the list dialog of the types, then the replacement.
  void ZamienTyp();
  // "Odczyt sztywności": the pick of supported nodes, each getting a
  // stiffness read-out.
  void RozpocznijOdczytSztywnosci();
  // Some type is referred to by no support.
  bool SaZbedneTypy(Edytor& e);
  // "Zadaj parametry": the pick of supported nodes, then the non-linear
  // support dialog and its records for every picked node.
  void RozpocznijNieliniowePodpory();
  void ZadajPodporyNieliniowe(Edytor& e);
  // "Usuń parametry": the pick of the nodes of non-linear supports.
  void RozpocznijUsuwanieNieliniowych();
  // Makes only the nodes that carry a support pickable.
  void WezlyPodpor(Edytor& e, bool zOpisami);
  // The read-outs of the support types and of the non-linear features
  // (editor/okno/podpory/odczyty_podpor_okna.cpp).
  void PodlaczOdczyty();
  void RozpocznijOdczytPodpor();
  void RozpocznijOdczytNieliniowych();
  // "Lista podpór": one pick of supported nodes, then their list.
  void RozpocznijListePodpor();
  // "Lista typów": the types of .TYP listed at once.
  void PokazListeTypowPodpor();
  // The nodes of .PTX records and of .NPD records in force made the only
  // pickable ones.
  void WezlyNieliniowe(Edytor& e);
  // "Nieliniowe" and its items for the task's data.
  void UstawMenuNieliniowych(Edytor& e, bool pelne);
};

}  // namespace qd6::edytor
