#pragma once
// The input form of the RC member calculator ("Wymiarowanie pręta
// żelbetowego - Dane początkowe"): the member's materials, section,
// reinforcement and serviceability parameters, the span tree, the section
// sketch, the calculation with its progress, the results window, the
// initial-data printout and the clipboard. It owns the calculator's model
// for its lifetime. TForm7 is the small value prompt of the span tree.
#include <map>
#include <memory>
#include <string>

#include "results/design/kalkulator/dane_poczatkowe.h"
#include "results/design/zelbet/kalkulator_model.h"
#include "results/design/zelbet/preferencje_kalkulatora.h"
#include "ui/formularz.h"
#include "ui/kontrolki.h"

namespace qd6::wyniki {
struct Wyniki;
}

namespace qd6::zelbet {

class TForm7 : public ui::Form {
 public:
  ui::Panel Panel1{this, "Panel1"};
  ui::Label Label1{&Panel1, "Label1"};
  ui::Edit Edit1{&Panel1, "Edit1"};
  ui::BitBtn BitBtn1{this, "BitBtn1"};
  ui::BitBtn BitBtn2{this, "BitBtn2"};
  bool Zatwierdzono = false;

  TForm7();
};

class TForm6 : public ui::Form {
 public:
  ui::ToolBar ToolBar1{this, "ToolBar1"};
  ui::ToolButton ToolButton1{&ToolBar1, "ToolButton1"};
  ui::ToolButton ToolButton5{&ToolBar1, "ToolButton5"};
  ui::ToolButton ToolButton2{&ToolBar1, "ToolButton2"};
  ui::ToolButton ToolButton6{&ToolBar1, "ToolButton6"};
  ui::ToolButton ToolButton4{&ToolBar1, "ToolButton4"};
  ui::ToolButton ToolButton3{&ToolBar1, "ToolButton3"};
  ui::ToolButton ToolButton7{&ToolBar1, "ToolButton7"};
  ui::ToolButton ToolButton8{&ToolBar1, "ToolButton8"};
  ui::Panel PanelTytul{&ToolBar1, "PanelTytul"};
  ui::Edit Edit2{&PanelTytul, "Edit2"};

  ui::GroupBox GroupBox1{this, "GroupBox1"};
  ui::Label Label1{&GroupBox1, "Label1"};
  ui::ComboBox ComboBox1{&GroupBox1, "ComboBox1"};
  ui::StaticText StaticText1{&GroupBox1, "StaticText1"};
  ui::Label Label2{&GroupBox1, "Label2"};
  ui::Edit Edit1{&GroupBox1, "Edit1"};
  ui::Label Label3{&GroupBox1, "Label3"};
  ui::ComboBox ComboBox2{&GroupBox1, "ComboBox2"};
  ui::StaticText StaticText2{&GroupBox1, "StaticText2"};
  ui::Label Label4{&GroupBox1, "Label4"};
  ui::ComboBox ComboBox3{&GroupBox1, "ComboBox3"};
  ui::StaticText StaticText3{&GroupBox1, "StaticText3"};

  ui::GroupBox GroupBox3{this, "GroupBox3"};
  ui::Label Label5{&GroupBox3, "Label5"};
  ui::Edit Edit3{&GroupBox3, "Edit3"};
  ui::Label Label6{&GroupBox3, "Label6"};
  ui::Edit Edit4{&GroupBox3, "Edit4"};
  ui::Label Label7{&GroupBox3, "Label7"};
  ui::Edit Edit5{&GroupBox3, "Edit5"};
  ui::Label Label8{&GroupBox3, "Label8"};
  ui::Edit Edit6{&GroupBox3, "Edit6"};
  ui::Label Label9{&GroupBox3, "Label9"};
  ui::Edit Edit7{&GroupBox3, "Edit7"};
  ui::Label Label10{&GroupBox3, "Label10"};
  ui::Edit Edit8{&GroupBox3, "Edit8"};
  ui::Image Image1{&GroupBox3, "Image1"};
  ui::CheckBox CheckBox5{&GroupBox3, "CheckBox5"};
  ui::GroupBox GroupBox4{&GroupBox3, "GroupBox4"};
  ui::RadioButton RadioButton1{&GroupBox4, "RadioButton1"};
  ui::RadioButton RadioButton2{&GroupBox4, "RadioButton2"};

  ui::GroupBox GroupBox2{this, "GroupBox2"};
  ui::Label Label11{&GroupBox2, "Label11"};
  ui::Edit Edit9{&GroupBox2, "Edit9"};
  ui::Label Label13{&GroupBox2, "Label13"};
  ui::Edit Edit10{&GroupBox2, "Edit10"};
  ui::Label Label12{&GroupBox2, "Label12"};
  ui::Edit Edit11{&GroupBox2, "Edit11"};
  ui::Label Label14{&GroupBox2, "Label14"};
  ui::Edit Edit12{&GroupBox2, "Edit12"};
  ui::Label Label15{&GroupBox2, "Label15"};
  ui::Edit Edit13{&GroupBox2, "Edit13"};
  ui::Label Label16{&GroupBox2, "Label16"};
  ui::SpinEdit SpinEdit5{&GroupBox2, "SpinEdit5"};
  ui::Label Label17{&GroupBox2, "Label17"};
  ui::SpinEdit SpinEdit2{&GroupBox2, "SpinEdit2"};
  ui::Label Label25{&GroupBox2, "Label25"};
  ui::SpinEdit SpinEdit3{&GroupBox2, "SpinEdit3"};
  ui::Label Label26{&GroupBox2, "Label26"};
  ui::SpinEdit SpinEdit4{&GroupBox2, "SpinEdit4"};
  ui::Label Label27{&GroupBox2, "Label27"};
  ui::SpinEdit SpinEdit6{&GroupBox2, "SpinEdit6"};
  ui::Label Label18{&GroupBox2, "Label18"};
  ui::SpinEdit SpinEdit1{&GroupBox2, "SpinEdit1"};
  ui::CheckBox CheckBox1{&GroupBox2, "CheckBox1"};
  ui::CheckBox CheckBox4{&GroupBox2, "CheckBox4"};
  ui::CheckBox CheckBox7{&GroupBox2, "CheckBox7"};
  ui::CheckBox CheckBox8{&GroupBox2, "CheckBox8"};
  ui::CheckBox CheckBox9{&GroupBox2, "CheckBox9"};
  ui::CheckBox CheckBox10{&GroupBox2, "CheckBox10"};
  ui::CheckBox CheckBox11{&GroupBox2, "CheckBox11"};

  ui::GroupBox GroupBox5{this, "GroupBox5"};
  ui::Label Label19{&GroupBox5, "Label19"};
  ui::ComboBox ComboBox4{&GroupBox5, "ComboBox4"};
  ui::Label Label20{&GroupBox5, "Label20"};
  ui::Edit Edit16{&GroupBox5, "Edit16"};
  ui::Label Label21{&GroupBox5, "Label21"};
  ui::Edit Edit17{&GroupBox5, "Edit17"};
  ui::Label Label22{&GroupBox5, "Label22"};
  ui::Edit Edit18{&GroupBox5, "Edit18"};
  ui::Label Label23{&GroupBox5, "Label23"};
  ui::Edit Edit15{&GroupBox5, "Edit15"};
  ui::CheckBox CheckBox2{&GroupBox5, "CheckBox2"};
  ui::CheckBox CheckBox3{&GroupBox5, "CheckBox3"};
  ui::CheckBox CheckBox6{&GroupBox5, "CheckBox6"};
  ui::Label Label24{&GroupBox5, "Label24"};
  ui::TreeView TreeView1{&GroupBox5, "TreeView1"};

  ui::GroupBox GroupBox6{this, "GroupBox6"};
  ui::Gauge Gauge1{&GroupBox6, "Gauge1"};
  ui::StaticText StaticText18{&GroupBox6, "StaticText18"};

  ui::StatusBar StatusBar1{this, "StatusBar1"};

  // The model and where the task lies (the preferences file, the slot file
  // of the shared printer page and the printouts go there).
  TForm6(const wyniki::Wyniki& w, const TFunkcjeStrakon& f, std::string folder);
  ~TForm6() override;
  // The results program whose messages the calculator shows.
  const wyniki::Wyniki& w_;
  std::unique_ptr<TKalkulator> K;
  std::string Folder;
  std::string NazwaRodzajuPreta;

  // Handlers of the Parts, named as the form's events.
  void FormActivate();
  void FormClose();
  void ToolButton1Click();  // "Obliczenia"
  void ToolButton5Click();  // "Wyniki"
  void ToolButton2Click();  // "Drukuj"
  void ToolButton6Click();  // "Schowek"
  void ToolButton3Click();  // "Zakończ"
  void ToolButton8Click();  // "Pomoc"
  void RadioButton1Click();
  void RadioButton2Click();
  void CheckBox5Click();
  void TreeView1DblClick();

  void ZmianaDanych();
  void UstawPodpowiedzi();
  // Validates the fields and takes them into the model; false (the field
  // marked "Błąd", a beep) stops the caller.
  bool PrzejmijDane();
  void PokazDlugoscPreta();
  void RysujSzkicPrzekroju();
  // The values of the span tree rebuilt from the model.
  void OdswiezDrzewo();
  // The band's texts of the form's controls.
  TPolaDanych PolaDanych() const;

 private:
  char separator_ = ',';
  bool wczytywanie_ = false;
  double klasaPrzekazana_ = 0;  // the class number the caller handed
  // Span parameters the user set in the tree: kept over the span
  // preparation, which would put the defaults back.
  std::map<int, double> alimUzytkownika_, xUzytkownika_;
  struct TZapisGrup {
    TGrupaSil Mz, My, Ms, Ty, Tz, U, Uy;
  };
  std::unique_ptr<TZapisGrup> zapisGrup_;

  void Zbuduj();
  void ZbudujPasekNarzedzi();
  void ZbudujMaterialy();
  void ZbudujGeometrie();
  void ZbudujParametryZbrojenia();
  void ZbudujParametrySGU();
  void ZbudujPostepIStatus();
  void Uloz();
  void PodlaczZdarzenia();
  void OpcjeZFormularza();
  void PokazStan();
  void ZapiszPreferencje();
  void WczytajPreferencje();
  void UstawIndeks(ui::ComboBox& c, int indeks);
  void ZmianaPola(bool zapisz = true);
  void PrzygotujPrzesla();
  void ZmianaGeometrii();
  void OgraniczGeometrie();
  void UstawBeton();
  std::string Tekst(double v, int miejsca, int precyzja = 8) const;
};

// The entry of the calculator: reads the two hand-off files of the task
// folder, shows the input form modally and returns whether the section or
// the concrete class was changed. A missing or damaged hand-off, or a member
// the calculator cannot take, is reported and the form is not shown.
bool UruchomKalkulatorPreta(const wyniki::Wyniki& w, const std::string& folder);

// The help buttons of the calculator's windows: the help file "Pomoc.hlp"
// opens at its contents; when it is missing (or nothing can show it) the
// results program's message says why.
void PokazPomocKalkulatora(const wyniki::Wyniki& w);

}  // namespace qd6::zelbet
