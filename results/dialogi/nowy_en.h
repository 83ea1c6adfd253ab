#pragma once
// The EN combination dialog TFormNowy_EN ("Kombinacja obciążeń wg
// PN-EN 1990"): one combination at a time by equation 6.10a or 6.10b, its
// component lines built from the variants' attributes with one pair of
// factors for the permanent and one for the variable variants, the leading
// variable chosen, saved as an added variant (or the grouped product of
// its conditional components); saved combinations shown and changed; the
// lists of one and of all combinations.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "results/rekordy_kombinacji.h"
#include "results/wyniki.h"
#include "ui/formularz.h"
#include "ui/kontrolki.h"
#include "ui/listy.h"
#include "ui/pojemniki.h"
#include "ui/pola.h"

namespace qd6::wyniki {

class TFormNowy_EN : public ui::Form {
 public:
  ui::Edit EditOpis{this, "EditOpis"};
  ui::GroupBox GroupBoxWzor{this, "GroupBoxWzor"};
  ui::RadioButton RadioButtonA{&GroupBoxWzor, "RadioButtonA"};
  ui::RadioButton RadioButtonB{&GroupBoxWzor, "RadioButtonB"};
  ui::Label LabelSkladniki{this, "LabelSkladniki"};
  ui::ListBox ListBox1{this, "ListBox1"};
  ui::GroupBox GroupBoxStale{this, "GroupBoxStale"};
  ui::Label LabelObcSt{&GroupBoxStale, "LabelObcSt"};
  ui::Edit EditObcSt{&GroupBoxStale, "EditObcSt"};
  ui::UpDown UpDownObcSt{&GroupBoxStale, "UpDownObcSt"};
  ui::Label LabelRedSt{&GroupBoxStale, "LabelRedSt"};
  ui::Edit EditRedSt{&GroupBoxStale, "EditRedSt"};
  ui::UpDown UpDownRedSt{&GroupBoxStale, "UpDownRedSt"};
  ui::SpeedButton SpeedButtonSt{&GroupBoxStale, "SpeedButtonSt"};
  ui::GroupBox GroupBoxZmienne{this, "GroupBoxZmienne"};
  ui::Label LabelObcZm{&GroupBoxZmienne, "LabelObcZm"};
  ui::Edit EditObcZm{&GroupBoxZmienne, "EditObcZm"};
  ui::UpDown UpDownObcZm{&GroupBoxZmienne, "UpDownObcZm"};
  ui::Label LabelRedZmWiod{&GroupBoxZmienne, "LabelRedZmWiod"};
  ui::Label LabelWiod{&GroupBoxZmienne, "LabelWiod"};
  ui::Edit EditRedWiod{&GroupBoxZmienne, "EditRedWiod"};
  ui::UpDown UpDownRedWiod{&GroupBoxZmienne, "UpDownRedWiod"};
  ui::Label LabelWar{&GroupBoxZmienne, "LabelWar"};
  ui::Label LabelWarWiod{&GroupBoxZmienne, "LabelWarWiod"};
  ui::ComboBox ComboBoxWar{&GroupBoxZmienne, "ComboBoxWar"};
  ui::SpeedButton SpeedButtonNext{&GroupBoxZmienne, "SpeedButtonNext"};
  ui::Label LabelRedTow{&GroupBoxZmienne, "LabelRedTow"};
  ui::Label LabelTow{&GroupBoxZmienne, "LabelTow"};
  ui::Edit EditRedTow{&GroupBoxZmienne, "EditRedTow"};
  ui::UpDown UpDownRedTow{&GroupBoxZmienne, "UpDownRedTow"};
  ui::SpeedButton SpeedButtonTow{&GroupBoxZmienne, "SpeedButtonTow"};
  ui::ComboBox ComboBoxEN{this, "ComboBoxEN"};
  ui::SpeedButton SpeedButtonZapisz{this, "SpeedButtonZapisz"};
  ui::SpeedButton SpeedButtonLista{this, "SpeedButtonLista"};
  ui::SpeedButton SpeedButtonPelna{this, "SpeedButtonPelna"};
  ui::SpeedButton SpeedButtonUsun{this, "SpeedButtonUsun"};
  ui::SpeedButton SpeedButtonGrupa{this, "SpeedButtonGrupa"};
  ui::SpeedButton SpeedButtonUsunSklad{this, "SpeedButtonUsunSklad"};
  ui::SpeedButton SpeedButtonUsunGr{this, "SpeedButtonUsunGr"};
  ui::SpeedButton SpeedButtonAll{this, "SpeedButtonAll"};
  ui::SpeedButton SpeedButtonJeden{this, "SpeedButtonJeden"};
  ui::ComboBox ComboBoxJeden{this, "ComboBoxJeden"};
  ui::Button ButtonOK{this, "ButtonOK"};
  ui::SpeedButton SpeedButtonAnuluj{this, "SpeedButtonAnuluj"};
  ui::SpeedButton SpeedButtonHelp{this, "SpeedButtonHelp"};
  ui::Label LabelEnter{this, "LabelEnter"};
  ui::Label Label8{this, "Label8"};

  explicit TFormNowy_EN(Wyniki& w);
  void FormActivate();
  void BudujListeSkladnikow();
  void WzorClick();
  void ComboBoxWarChange();
  void SpeedButtonNextClick();
  void ComboBoxENChange();
  void SpeedButtonZapiszClick();
  void ListBox1Click();
  void SpeedButtonUsunSkladClick();
  void SpeedButtonUsunGrClick();
  void SpeedButtonAllClick();
  void SpeedButtonJedenClick();
  void ComboBoxJedenChange();
  // "Usuń": the deletion dialog, then the combinations that remain.
  void SpeedButtonUsunClick();
  // "Grupowo" (6.10b): a combination led by each variant ticked in its
  // dialog, saved one after another.
  void SpeedButtonGrupaClick();
  void ButtonOKClick();
  // The attribute label of a line of variant v: ".Sta (", ".Zmi (", ".War "
  // with its groups and " (".
  std::string EtykietaAtrybutu(std::int32_t v) const;

  std::vector<std::int32_t> WariantyOferowane;
  std::vector<std::pair<int, int>> GrupyWarunkowe;  // (first group, count)
  int LiczbaKombinacjiEN = 0;
  bool KombinacjaZapisana = false;
  bool WczytywanieKombinacji = false;
  int WybranaGrupa = 0;

 private:
  // The constructor's steps, by groups of controls.
  void ZbudujOpisIWzor();
  void ZbudujObciazeniaStale();
  void ZbudujObciazeniaZmienne();
  void ZbudujPrzyciskiKombinacji();
  void ZbudujPrzyciskiZamkniecia();
  void Opisz();
  void UstawWartosciPoczatkowe();
  void PodlaczWzor();
  void PodlaczWspolczynniki();
  void PodlaczPrzyciskiKombinacji();
  std::int32_t Kod(std::int32_t v) const;
  int PierwszaGrupa(std::int32_t v) const;
  std::int32_t NumerLinii(const std::string& s) const;
  void PoliczGrupy();
  void PodpisZapisu();
  void WypelnijKombinacje(bool wszystkie);
  std::vector<TKombinacjaEN> Skladniki() const;
  void ZapiszKombinacje();
  Wyniki& w_;
};

// Shows the dialog; its modal result.
int PokazKombinacjeEN(Wyniki& w);

}  // namespace qd6::wyniki
