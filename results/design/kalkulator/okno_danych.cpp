// The input form of the RC member calculator: controls, activation, the
// change handlers with their clamps, the take-over of the input before a
// calculation, the plane switch and the span tree.
#include "results/design/kalkulator/okno_danych.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "common/klasy_betonu.h"
#include "komunikaty/komunikat.h"
#include "common/liczby.h"
#include "common/liczby_delphi.h"
#include "common/rejestr.h"
#include "platform/pomoc.h"
#include "results/design/kalkulator/okno_wynikow.h"
#include "results/design/kalkulator/przekazanie.h"
#include "results/design/kalkulator/wspolna_strona.h"
#include "results/wyniki.h"
#include "ui/aplikacja.h"
#include "ui/bitmap.h"
#include "ui/clipboard.h"
#include "ui/opis_formularza.h"
#include "ui/rejestr_formularzy.h"

namespace qd6::zelbet {

namespace {

constexpr const char* Cementy[] = {"wolnotwardniejący", "zwykły i szybkotwardniejący",
                                   "szybkotwardniejący wysokiej wytrzym."};

void Beep() { ui::App().GetBackend().Beep(); }

// The number of a field, as the platform reads it after the separator step.
bool Liczba(const ui::Edit& e, char separator, double& v) {
  return TryStrToFloat(UjednolicSeparator(e.Text(), separator), v);
}

void Pokaz(std::initializer_list<ui::Control*> kontrolki, bool widoczne) {
  for (ui::Control* c : kontrolki) c->SetVisible(widoczne);
}

}  // namespace

// --------------------------------------------------------------- TForm7 ---

TForm7::TForm7() : Form("TForm7") {
  SetBorderStyle(ui::bsDialog);
  Position = ui::poOwnerFormCenter;
  SetColor(KolorTlaOkien());
  Panel1.BevelOuter = ui::bvLowered;
  BitBtn1.SetKind(ui::bkOK);
  BitBtn1.SetDefault(true);
  BitBtn2.SetKind(ui::bkCancel);
  BitBtn2.SetCaption("Anuluj");
  BitBtn2.SetCancel(true);
  // The prompt the caller writes (a value's name and its span) over the
  // value, in a lowered panel; OK and "Anuluj" under it at the right.
  ui::Describe(*this, {ui::Group(Panel1, {ui::Item(&Label1).MinWidth(388), ui::Chars(Edit1, 14)}),
                       ui::Buttons{&BitBtn1, &BitBtn2}});
  OnActivate = [this](ui::Component*) { Zatwierdzono = false; };
  BitBtn1.OnClick = [this](ui::Component*) {
    Zatwierdzono = true;
    SetModalResult(ui::mrOk);
  };
  BitBtn2.OnClick = [this](ui::Component*) {
    Zatwierdzono = false;
    SetModalResult(ui::mrCancel);
  };
}

// --------------------------------------------------------------- TForm6 ---

TForm6::TForm6(const wyniki::Wyniki& w, const TFunkcjeStrakon& f, std::string folder)
    : Form("TForm6"), w_(w), K(std::make_unique<TKalkulator>(f)), Folder(std::move(folder)) {
  separator_ = CzytajKropkeDziesietna() ? '.' : ',';
  Zbuduj();
  PodlaczZdarzenia();
  K->PoZmianieDanych = [this] {
    PokazStan();
    UstawPodpowiedzi();
    RysujSzkicPrzekroju();
  };
  K->PrzejmijDane = [this] { return PrzejmijDane(); };
  K->PokazWyniki = [this] { ToolButton5Click(); };
}

TForm6::~TForm6() = default;

void TForm6::Zbuduj() {
  ZbudujPasekNarzedzi();
  ZbudujMaterialy();
  ZbudujGeometrie();
  ZbudujParametryZbrojenia();
  ZbudujParametrySGU();
  ZbudujPostepIStatus();
  Uloz();
}

// The window, its tool bar of commands and the title field.
void TForm6::ZbudujPasekNarzedzi() {
  SetCaption("Wymiarowanie pręta żelbetowego - Dane początkowe");
  SetBorderStyle(ui::bsDialog);
  Position = ui::poScreenCenter;
  HelpFile = "Pomoc.hlp";
  SetColor(KolorTlaOkien());
  ToolBar1.ShowCaptions = true;
  struct TPrzycisk {
    ui::ToolButton* b;
    const char* napis;
    const char* podpowiedz;
  };
  const TPrzycisk przyciski[] = {
      {&ToolButton1, "Obliczenia", "Wymiarowanie|Wymiarowanie wybranego elementu żelbetowego"},
      {&ToolButton5, "Wyniki", "Pokazanie  wyników|Pokazanie wyników w formie graficznejj"},
      {&ToolButton2, "Drukuj", "Wydruk|Wydruk wyników obliczeń na drukarkę"},
      {&ToolButton6, "Schowek", "Schowek|Zapis wyników obliczeń do schowka"},
      {&ToolButton4, "", ""},
      {&ToolButton3, "Zakończ", "Koniec|Zakończenie działania modułu wymiarowania"},
      {&ToolButton7, "", ""},
      {&ToolButton8, "Pomoc", ""},
  };
  for (const TPrzycisk& p : przyciski) {
    const bool separator = *p.napis == 0;
    p.b->Style = separator ? ui::tbsSeparator : ui::tbsButton;
    p.b->SetCaption(p.napis);
    p.b->SetHint(p.podpowiedz);
    p.b->SetShowHint(true);
  }
  PanelTytul.SetCaption("Tytuł");
  PanelTytul.Alignment = ui::taLeftJustify;
}

// The concrete class with αc and the steels of the longitudinal and transverse bars.
void TForm6::ZbudujMaterialy() {
  GroupBox1.SetCaption("Materiały");
  Label1.SetCaption("Beton");
  ComboBox1.Style = ui::csDropDownList;
  for (int k = 1; k <= LiczbaKlasBetonuPNB; ++k) ComboBox1.Items().Add(NazwaBetonuPNB(k));
  Label2.SetCaption("Współczynnik alfa,c");
  Label3.SetCaption("Zbrojenie podłużne");
  Label4.SetCaption("Zbrojenie poprzeczne");
  for (ui::ComboBox* c : {&ComboBox2, &ComboBox3}) {
    c->Style = ui::csDropDownList;
    for (const TGatunekStali& s : TablicaStali) c->Items().Add(s.Nazwa);
  }
}

// The section dimensions with the sketch and the bending plane.
void TForm6::ZbudujGeometrie() {
  GroupBox3.SetCaption("Geometria");
  CheckBox5.SetCaption("Przekrój rzeczywisty");
  CheckBox5.SetChecked(true);
  GroupBox4.SetCaption("Płaszczyzna zginania");
  RadioButton1.SetCaption("Zginanie Mz");
  RadioButton1.SetHint("Zginanie momentem Mz|Wymiarowanie przekroju jedokierunkowo zginanego momentem Mz");
  RadioButton2.SetCaption("Zginanie My");
  RadioButton2.SetHint("Zginanie momentem My|Wymiarowanie przekroju jedokierunkowo zginanego momentem My");
}

// Bar diameters, the groups and divisions of the bars, the strut angle and the switches of the design.
void TForm6::ZbudujParametryZbrojenia() {
  GroupBox2.SetCaption("Parametry zbrojenia");
  Label15.SetCaption("Řw [mm]");
  Label16.SetCaption("nw [szt]");
  Label26.SetCaption("Liczba podziałów");
  Label27.SetCaption("Q [°]");
  Label18.SetCaption("Zbrojenie doprowadzone do podpory [%]");
  const struct {
    ui::SpinEdit* s;
    int min, max;
  } zakresy[] = {{&SpinEdit5, 2, 10}, {&SpinEdit2, 1, 3}, {&SpinEdit3, 1, 3},
                 {&SpinEdit4, 1, 2},  {&SpinEdit6, 27, 45}, {&SpinEdit1, 0, 100}};
  for (const auto& z : zakresy) z.s->MinValue = z.min, z.s->MaxValue = z.max;
  SpinEdit6.SetValue(45);
  CheckBox1.SetCaption("Rozmieść pręty");
  CheckBox10.SetCaption("SGN - skręcanie");
  CheckBox11.SetCaption("Węzły przesuw.");
  CheckBox4.SetCaption("Zbrojenie podłużne na odcinku drugiego rodzaju");
  CheckBox7.SetCaption("Obliczenia dla sił krawędziowych");
  CheckBox9.SetCaption("Strop gęstożebrowy");
  CheckBox8.SetCaption("Zbrojenie symetryczne");
  CheckBox8.SetVisible(false);
  CheckBox8.SetEnabled(false);
}

// The serviceability data: cement, ages, humidity, the crack width limit and the loads used.
void TForm6::ZbudujParametrySGU() {
  GroupBox5.SetCaption("Parametry SGU");
  Label19.SetCaption("Rodzaj cementu");
  ComboBox4.Style = ui::csDropDownList;
  for (const char* c : Cementy) ComboBox4.Items().Add(c);
  const char* napisy[] = {"Wiek betonu w chwili obciążenia to [dni]", "Czas trwania obciążenia t-to [dni]",
                          "Wilgotność powietrza RH [%]", "Graniczna szerokość rysy wlim [mm]"};
  ui::Label* etykiety[] = {&Label20, &Label21, &Label22, &Label23};
  for (int i = 0; i < 4; ++i) etykiety[i]->SetCaption(napisy[i]);
  CheckBox2.SetCaption("SGU - rysy");
  CheckBox3.SetCaption("SGU - ugięcie");
  CheckBox6.SetCaption("Obciążenia charakterystyczne całkowite");
  TreeView1.ReadOnly = true;
}

// The progress of the design and the status bar; the hints of the switches.
void TForm6::ZbudujPostepIStatus() {
  GroupBox6.SetCaption("Postęp wymiarowania");
  Gauge1.MaxValue = 101;
  StaticText18.Alignment = ui::taCenter;
  StatusBar1.AddPanel("", 450);
  StatusBar1.AddPanel("Długość pręta:", 150);
  for (ui::Control* c : std::initializer_list<ui::Control*>{&CheckBox1, &CheckBox2, &CheckBox3, &CheckBox4,
                                                            &CheckBox5, &CheckBox6, &CheckBox7, &CheckBox9,
                                                            &CheckBox10, &CheckBox11, &TreeView1})
    c->SetShowHint(true);
}

// The tool bar across the top (its buttons 76 pixels wide, the separators
// 8, the title panel taking the rest) and the status bar across the foot;
// between them the materials over the geometry, the reinforcement and the
// serviceability groups side by side, and the progress under all. The
// section sketch keeps its 228 x 210 pixels (the drawing is made to them).
// The captions that the member's kind sets at activation are measured
// here.
void TForm6::Uloz() {
  const auto przycisk = [](ui::ToolButton& b) {
    return ui::Fixed(b, b.Style == ui::tbsSeparator ? 8 : 76, 26);
  };
  const auto tekst = [](ui::StaticText& t) { return ui::Item(&t).Size(100, 17); };
  const auto wiersze = [](std::initializer_list<std::pair<ui::Item, ui::Item>> w) {
    std::vector<ui::Item> v;
    for (const auto& [l, e] : w) {
      v.push_back(l);
      v.push_back(e);
    }
    return ui::Grid(2, v);
  };
  const auto pole = [](ui::Edit& e) { return ui::Chars(e, 6); };
  const auto licznik = [](ui::SpinEdit& e) { return ui::Chars(e, 4); };
  const auto wymiar = [](ui::Label& l) { return ui::Item(&l).Texts({"beff,g [m]"}); };
  const auto srednica = [](ui::Label& l) { return ui::Item(&l).Texts({"Řg [mm]", "cg [m]"}); };
  ui::Describe(
      *this,
      ui::Column{
          ui::Group(ToolBar1,
                    ui::Row{przycisk(ToolButton1), przycisk(ToolButton5), przycisk(ToolButton2), przycisk(ToolButton6),
                            przycisk(ToolButton4), przycisk(ToolButton3), przycisk(ToolButton7), przycisk(ToolButton8),
                            ui::Item(ui::Group(PanelTytul, ui::Row{ui::Space(28, 0), ui::Chars(Edit2, 40).Fill()}))
                                .Fill()}
                        .Gap(0)),
          ui::Column{
              ui::Row{
                  ui::Column{
                      ui::Group(GroupBox1,
                                {ui::Grid(3, {&Label1, ui::Chars(ComboBox1, 6), tekst(StaticText1), &Label2,
                                              pole(Edit1), ui::Empty()}),
                                 &Label3, ui::Row{ui::Chars(ComboBox2, 22), tekst(StaticText2)}, &Label4,
                                 ui::Row{ui::Chars(ComboBox3, 22), tekst(StaticText3)}}),
                      ui::Group(GroupBox3,
                                ui::Row{ui::Column{wiersze({{wymiar(Label5), pole(Edit3)}, {wymiar(Label6), pole(Edit4)},
                                                            {wymiar(Label7), pole(Edit5)}, {wymiar(Label8), pole(Edit6)},
                                                            {wymiar(Label9), pole(Edit7)}, {wymiar(Label10), pole(Edit8)}}),
                                                   ui::Group(GroupBox4, {&RadioButton1, &RadioButton2})},
                                        ui::Column{ui::Fixed(Image1, 228, 210), &CheckBox5}})},
                  ui::Group(GroupBox2,
                            {wiersze({{srednica(Label11), pole(Edit9)},
                                      {srednica(Label13), pole(Edit10)},
                                      {srednica(Label12), pole(Edit11)},
                                      {srednica(Label14), pole(Edit12)},
                                      {&Label15, pole(Edit13)},
                                      {&Label16, licznik(SpinEdit5)},
                                      {ui::Item(&Label17).Texts({"Grupy górą"}), licznik(SpinEdit2)},
                                      {&Label25, licznik(SpinEdit3)},
                                      {&Label26, licznik(SpinEdit4)},
                                      {&Label27, licznik(SpinEdit6)},
                                      {&Label18, licznik(SpinEdit1)}}),
                             ui::Row{&CheckBox1, ui::Stack{ui::Fill(CheckBox10), ui::Fill(CheckBox11)}}, &CheckBox4,
                             &CheckBox7, &CheckBox9, &CheckBox8}),
                  ui::Group(GroupBox5, {&Label19, ui::Chars(ComboBox4, 34).Fill(),
                                        wiersze({{&Label20, pole(Edit16)},
                                                 {&Label21, pole(Edit17)},
                                                 {&Label22, pole(Edit18)},
                                                 {&Label23, pole(Edit15)}}),
                                        ui::Row{&CheckBox2, &CheckBox3}, &CheckBox6,
                                        ui::Item(&Label24).Texts({"Ugięcia", "Mimośrody"}),
                                        ui::Item(&TreeView1).Lines(10).Fill().Grow()})},
              ui::Group(GroupBox6, {ui::Item(&Gauge1).Height(20).Fill(), ui::Item(&StaticText18).Height(17).Fill()})}
              .Margin(8),
          ui::Fill(StatusBar1)}
          .Margin(0)
          .Gap(0));
}

void TForm6::PodlaczZdarzenia() {
  OnActivate = [this](ui::Component*) { FormActivate(); };
  OnClose = [this](ui::Component*, ui::CloseAction&) { FormClose(); };
  ToolButton1.OnClick = [this](ui::Component*) { ToolButton1Click(); };
  ToolButton5.OnClick = [this](ui::Component*) { ToolButton5Click(); };
  ToolButton2.OnClick = [this](ui::Component*) { ToolButton2Click(); };
  ToolButton6.OnClick = [this](ui::Component*) { ToolButton6Click(); };
  ToolButton3.OnClick = [this](ui::Component*) { ToolButton3Click(); };
  ToolButton8.OnClick = [this](ui::Component*) { ToolButton8Click(); };
  RadioButton1.OnClick = [this](ui::Component*) { RadioButton1Click(); };
  RadioButton2.OnClick = [this](ui::Component*) { RadioButton2Click(); };
  CheckBox5.OnClick = [this](ui::Component*) { CheckBox5Click(); };
  TreeView1.OnDblClick = [this](ui::Component*) { TreeView1DblClick(); };

  ComboBox1.OnChange = [this](ui::Component*) {
    UstawBeton();
    ZmianaPola();
  };
  ComboBox2.OnChange = [this](ui::Component*) {
    UstawStal(ComboBox2.ItemIndex(), K->StalPodluzna);
    StaticText2.SetCaption("fyd=" + Tekst(K->StalPodluzna.Fyd / 1000, 0) + "MPa");
    ZmianaPola();
  };
  ComboBox3.OnChange = [this](ui::Component*) {
    UstawStal(ComboBox3.ItemIndex(), K->StalPoprzeczna);
    StaticText3.SetCaption("fyd=" + Tekst(K->StalPoprzeczna.Fyd / 1000, 0) + "MPa");
    ZmianaPola();
  };
  // Fields whose number the take-over reads: the common reaction only.
  for (ui::Edit* e : {&Edit1, &Edit10, &Edit12, &Edit13, &Edit15, &Edit16, &Edit17, &Edit18,
                      static_cast<ui::Edit*>(&SpinEdit1), static_cast<ui::Edit*>(&SpinEdit5)})
    e->OnChange = [this](ui::Component*) { ZmianaPola(); };
  ComboBox4.OnChange = [this](ui::Component*) { ZmianaPola(); };
  for (ui::CheckBox* c : {&CheckBox1, &CheckBox2, &CheckBox3, &CheckBox4, &CheckBox8, &CheckBox10, &CheckBox11})
    c->OnClick = [this](ui::Component*) { ZmianaPola(); };
  SpinEdit6.OnChange = [this](ui::Component*) { ZmianaPola(false); };
  SpinEdit3.OnChange = [this](ui::Component*) { ZapiszPreferencje(); };
  SpinEdit4.OnChange = [this](ui::Component*) { ZapiszPreferencje(); };
  SpinEdit2.OnChange = [this](ui::Component*) {
    if (K->RodzajPreta == 0) SpinEdit3.SetValue(SpinEdit2.Value());
    ZapiszPreferencje();
  };
  Edit9.OnChange = [this](ui::Component*) {
    const std::string t = UjednolicSeparator(Edit9.Text(), separator_);
    if (t != Edit9.Text()) Edit9.SetText(t);  // runs this handler again with the text in its place
    if (K->RodzajPreta == 0) Edit10.SetText(Edit9.Text());
    ZmianaPola();
  };
  Edit11.OnChange = [this](ui::Component*) {
    if (K->RodzajPreta == 0) Edit12.SetText(Edit11.Text());
    ZmianaPola();
  };
  Edit3.OnChange = [this](ui::Component*) { ZmianaGeometrii(); };
  Edit4.OnChange = [this](ui::Component*) { ZmianaGeometrii(); };
  Edit5.OnChange = [this](ui::Component*) { ZmianaGeometrii(); };
  Edit6.OnChange = [this](ui::Component*) { ZmianaGeometrii(); };
  Edit7.OnChange = [this](ui::Component*) { ZmianaGeometrii(); };
  Edit8.OnChange = [this](ui::Component*) { ZmianaGeometrii(); };
  CheckBox6.OnClick = [this](ui::Component*) {
    OpcjeZFormularza();
    UstawPodpowiedzi();
  };
  CheckBox7.OnClick = [this](ui::Component*) {
    OpcjeZFormularza();
    UstawPodpowiedzi();
    ZapiszPreferencje();
    PrzygotujPrzesla();
  };
  CheckBox9.OnClick = [this](ui::Component*) {
    UstawPodpowiedzi();
    ZapiszPreferencje();
  };
}

std::string TForm6::Tekst(double v, int miejsca, int precyzja) const {
  return Stale(v, miejsca, separator_, precyzja);
}

// ----------------------------------------------------- model and options ---

void TForm6::OpcjeZFormularza() {
  TOpcjeKalkulatora& o = K->Opcje;
  o.RozmiescPrety = CheckBox1.Checked();
  o.SguRysy = CheckBox2.Checked();
  o.SguUgiecie = CheckBox3.Checked();
  o.OdcinekDrugiegoRodzaju = CheckBox4.Checked();
  o.PrzekrojRzeczywisty = CheckBox5.Checked();
  o.CharakterystyczneCalkowite = CheckBox6.Checked();
  o.SilyKrawedziowe = CheckBox7.Checked();
  o.ZbrojenieSymetryczne = CheckBox8.Checked();
  o.StropGestozebrowy = CheckBox9.Checked();
  o.SgnSkrecanie = CheckBox10.Checked();
  o.WezlyPrzesuwne = CheckBox11.Checked();
  o.ProcentDoPodpory = SpinEdit1.Value();
  o.GrupyGora = SpinEdit2.Value();
  o.GrupyDolem = SpinEdit3.Value();
  o.PodzialyOdcinka = SpinEdit4.Value();
  o.KatKrzyzulcow = SpinEdit6.Value();
}

void TForm6::UstawBeton() {
  const int i = ComboBox1.ItemIndex();
  if (!UstawBetonKlasy(i, i >= 0 ? ComboBox1.Items()[i] : std::string(), K->Beton)) Beep();
  double a = 0;
  if (Liczba(Edit1, separator_, a))
    K->Beton.AlfaC = a;
  else
    Beep();
  StaticText1.SetCaption("fcd=" + Stale(K->Beton.Fcd / 1000, 1, separator_, 3) + "MPa");
}

void TForm6::UstawIndeks(ui::ComboBox& c, int indeks) {
  const int przed = c.ItemIndex();
  c.SetItemIndex(indeks);
  if (c.ItemIndex() != przed && c.OnChange) c.OnChange(&c);
}

void TForm6::ZmianaPola(bool zapisz) {
  OpcjeZFormularza();
  K->DaneZmienione = 1;
  ZmianaDanych();
  if (zapisz) ZapiszPreferencje();
}

void TForm6::ZmianaDanych() { K->ZmianaDanych(); }

void TForm6::PokazStan() {
  const TKalkulator& k = *K;
  Gauge1.SetVisible(k.PostepWidoczny);
  Gauge1.MaxValue = std::max(k.PostepMaksimum, 1);
  Gauge1.Progress = k.Postep;
  StaticText18.SetCaption(k.StatusTekst);
  StaticText18.SetVisible(k.StatusWidoczny);
  StaticText18.GetFont().Color = k.StatusCzerwony ? ui::clRed : (k.StatusZielony ? ui::clGreen : ui::clBlack);
  StaticText18.GetFont().Style = ui::fsBold;
  ToolButton5.SetEnabled(k.WynikiDostepne);
  Gauge1.Invalidate();
}

void TForm6::UstawPodpowiedzi() {
  auto Ustaw = [](ui::Control& c, bool warunek, const char* tak, const char* nie) { c.SetHint(warunek ? tak : nie); };
  Ustaw(CheckBox1, CheckBox1.Checked(), "Obliczenia z uwzględnieniem rozmieszczenia zbrojenia w przekroju",
        "Obliczenia bez uwzględnienia rozmieszczenia zbrojenia w przekroju");
  Ustaw(CheckBox10, CheckBox10.Checked(), "Obliczenia z uwzględnieniem SGN - SKRĘCANIE",
        "Obliczenia bez uwzględnienia SGN - SKRĘCANIE");
  Ustaw(CheckBox11, CheckBox11.Checked(), "Wezły przesuwne|Pręt wymiarowany jak dla ramy o węzłach przesuwnych",
        "Węzły nieprzesuwne|Pręt wymiarowany jak dla ramy o węzłach nieprzesuwnych");
  Ustaw(CheckBox2, CheckBox2.Checked(), "Obliczenia z uwzględnieniem SGU - ZARYSOWANIE",
        "Obliczenia bez uwzględnienia SGU - ZARYSOWANIE");
  Ustaw(CheckBox3, CheckBox3.Checked(), "Obliczenia z uwzględnieniem SGU - UGIĘCIE",
        "Obliczenia bez uwzględnienia SGU - UGIĘCIE");
  Ustaw(CheckBox4, CheckBox4.Checked(),
        "Obliczenia ze sprawdzeniem nośności zbrojenia podłużnego na odcinku drugiego rodzaju",
        "Obliczenia bez sprawdzenia nośności zbrojenia podłużnego na odcinku drugiego rodzaju");
  Ustaw(CheckBox5, CheckBox5.Checked(), "Przekrój pręta|Rzeczywisty przekrój pręta uwzględniany przy wymiarowaniu",
        "Przekrój pręta|Schemat normowy przekroju pręta");
  Ustaw(CheckBox6, CheckBox6.Checked(),
        "Obciążenia charakterystyczne całkowite|SGU - sprawdzane od obciążeń charakterystycznych całkowitych",
        "Obciążenia charakterystyczne długotrwałe|SGU - sprawdzane od obciążeń charakterystycznych długotrwałych");
  Ustaw(CheckBox7, CheckBox7.Checked(), "Siły na krawędzi podpory|Wymiarowanie dla sił na krawędzi podpory",
        "Siły w osi podpory|Wymiarowanie dla sił w osi podpory");
  Ustaw(CheckBox9, CheckBox9.Checked(), "Żebro stropu gestożebrowego|Dopuszczalny pojedynczy pręt dołem do podpory",
        "Typowa belka żelbetowa|Minimum dwa pręty dołem do podpory");
  TreeView1.SetHint(K->RodzajPreta == 1
                        ? "Parametry ugięcia|Ugięcie graniczne, wpółrzędna przekroju decydującego o ugięciu"
                        : "Wyboczenie, mimośrody|Współczynnik długości wyboczeniowej, mimośród niezamierzony");
}

// ----------------------------------------------------------- preferences ---

void TForm6::ZapiszPreferencje() {
  if (wczytywanie_) return;
  TWartosciPreferencji w;
  w.KlasaBetonu = ComboBox1.ItemIndex();
  w.StalPodluzna = ComboBox2.ItemIndex();
  w.StalPoprzeczna = ComboBox3.ItemIndex();
  w.ProcentDoPodpory = SpinEdit1.Value();
  w.RodzajCementu = ComboBox4.ItemIndex();
  w.AlfaC = Edit1.Text();
  w.WiekBetonu = Edit16.Text();
  w.CzasObciazenia = Edit17.Text();
  w.Wilgotnosc = Edit18.Text();
  w.SzerokoscRysy = Edit15.Text();
  w.SrednicaGorna = Edit9.Text();
  w.SrednicaDolna = Edit10.Text();
  w.SrednicaStrzemion = Edit13.Text();
  w.OtulinaGorna = Edit11.Text();
  w.OtulinaDolna = Edit12.Text();
  w.CietaStrzemion = SpinEdit5.Value();
  w.GrupyGora = SpinEdit2.Value();
  w.GrupyDolem = SpinEdit3.Value();
  w.PodzialyOdcinka = SpinEdit4.Value();
  w.RozmiescPrety = CheckBox1.Checked();
  w.SgnSkrecanie = CheckBox10.Checked();
  w.SguRysy = CheckBox2.Checked();
  w.SguUgiecie = CheckBox3.Checked();
  w.OdcinekDrugiegoRodzaju = CheckBox4.Checked();
  w.SilyKrawedziowe = CheckBox7.Checked();
  w.StropGestozebrowy = CheckBox9.Checked();
  w.WezlyPrzesuwne = CheckBox11.Checked();
  // A folder that cannot be written keeps the form working without them.
  (void)ZapiszPreferencjeKalkulatora(w, separator_, SciezkaPrzekazania(Folder, PlikPreferencjiKalkulatora));  // the form works on without them
}

void TForm6::WczytajPreferencje() {
  TWartosciPreferencji w;
  const StanPliku s = CzytajPreferencjeKalkulatora(w, separator_, SciezkaPrzekazania(Folder, PlikPreferencjiKalkulatora));
  // The class handed by the caller, "B" and its number, joins the list when
  // it is none of its items; it is chosen when no preferences exist, and
  // also when a saved class index lies beyond the list.
  const std::string klasa = "B" + Ogolne(klasaPrzekazana_, '.');
  int indeksKlasy = ComboBox1.Items().IndexOf(klasa);
  if (indeksKlasy < 0 && klasaPrzekazana_ > 0) indeksKlasy = ComboBox1.Items().Add(klasa);
  if (s == StanPliku::Ok && w.KlasaBetonu >= 0 && w.KlasaBetonu < ComboBox1.Items().Count())
    indeksKlasy = w.KlasaBetonu;
  // A material without a class names none: the first class stands, shown.
  if (indeksKlasy < 0) indeksKlasy = 0;
  if (s != StanPliku::Ok) {
    w = TWartosciPreferencji{};
    for (std::string* t : {&w.AlfaC, &w.WiekBetonu, &w.CzasObciazenia, &w.Wilgotnosc, &w.SzerokoscRysy,
                           &w.SrednicaGorna, &w.SrednicaDolna, &w.SrednicaStrzemion, &w.OtulinaGorna,
                           &w.OtulinaDolna})
      *t = UjednolicSeparator(*t, separator_);
  }
  // The coefficient first: the class handler reads it.
  Edit1.SetText(w.AlfaC);
  UstawIndeks(ComboBox1, indeksKlasy);
  UstawIndeks(ComboBox2, w.StalPodluzna);
  UstawIndeks(ComboBox3, w.StalPoprzeczna);
  UstawIndeks(ComboBox4, w.RodzajCementu);
  SpinEdit1.SetValue(w.ProcentDoPodpory);
  SpinEdit2.SetValue(w.GrupyGora);
  SpinEdit3.SetValue(w.GrupyDolem);
  SpinEdit4.SetValue(w.PodzialyOdcinka);
  SpinEdit5.SetValue(w.CietaStrzemion);
  Edit16.SetText(w.WiekBetonu);
  Edit17.SetText(w.CzasObciazenia);
  Edit18.SetText(w.Wilgotnosc);
  Edit15.SetText(w.SzerokoscRysy);
  Edit9.SetText(w.SrednicaGorna);
  Edit10.SetText(w.SrednicaDolna);
  Edit13.SetText(w.SrednicaStrzemion);
  Edit11.SetText(w.OtulinaGorna);
  Edit12.SetText(w.OtulinaDolna);
  CheckBox1.SetChecked(w.RozmiescPrety);
  CheckBox10.SetChecked(w.SgnSkrecanie);
  CheckBox2.SetChecked(w.SguRysy);
  CheckBox3.SetChecked(w.SguUgiecie);
  CheckBox4.SetChecked(w.OdcinekDrugiegoRodzaju);
  CheckBox7.SetChecked(w.SilyKrawedziowe);
  CheckBox9.SetChecked(w.StropGestozebrowy);
  CheckBox11.SetChecked(w.WezlyPrzesuwne);
}

// ------------------------------------------------------------ activation ---

void TForm6::PrzygotujPrzesla() {
  OpcjeZFormularza();
  K->ObliczeniaDozwolone = 1;
  K->PrzygotujPrzesla();
  // What the user set in the span tree stays; the preparation would put the
  // defaults back every time the form is activated.
  for (const auto& [j, v] : alimUzytkownika_) K->UgiecieGraniczne[static_cast<std::size_t>(j)] = v;
  for (const auto& [j, v] : xUzytkownika_) K->XUgiecia[static_cast<std::size_t>(j)] = v;
  OdswiezDrzewo();
}

void TForm6::FormActivate() {
  SetTag(Tag() + 1);
  const bool pierwsza = Tag() == 0;
  Edit2.SetText(K->TytulElementu);
  if (pierwsza) {
    klasaPrzekazana_ = K->Beton.FcCube;
    K->UstawMimosrodyPoczatkowe();
  }
  wczytywanie_ = true;
  WczytajPreferencje();
  K->DaneZmienione = 1;
  for (ui::ComboBox* c : {&ComboBox1, &ComboBox2, &ComboBox3})
    if (c->OnChange) c->OnChange(c);
  const TPrzekrojZelbetowy& p = K->PrzekrojZelbetowy;
  const double przekroj[6] = {p.BeffG, p.Bw, p.BeffD, p.Hg, p.H, p.Hd};
  ui::Edit* pola[6] = {&Edit3, &Edit4, &Edit5, &Edit6, &Edit7, &Edit8};
  for (int i = 0; i < 6; ++i) pola[i]->SetText(Tekst(przekroj[i], 2, 6));
  if (pierwsza) {
    const TPrzekrojZelbetowy& s = K->PrzekrojZelbetowy;
    K->PrzekrojPoczatkowy = {s.Bw, s.BeffG, s.BeffD, s.H, s.Hg, s.Hd, K->Beton.FcCube};
    zapisGrup_ = std::make_unique<TZapisGrup>(
        TZapisGrup{K->GrupaM, K->GrupaMy, K->GrupaMsWej, K->GrupaT, K->GrupaTz, K->GrupaU, K->GrupaUy});
  }
  K->GrupaMs = K->GrupaMsWej;
  CheckBox7.SetChecked(true);
  PrzygotujPrzesla();
  const bool belka = K->RodzajPreta == 1;
  NazwaRodzajuPreta = belka ? "ZGINANIE" : "ŚCISKANIE";

  Label11.SetCaption(belka ? "Řg [mm]" : "Ř [mm]");
  Label13.SetCaption("Řd [mm]");
  Label12.SetCaption(belka ? "cg [m]" : "c [m]");
  Label14.SetCaption("cd [m]");
  Label17.SetCaption(belka ? "Grupy górą" : "Grupy");
  Label25.SetCaption("Grupy dołem");
  Label24.SetCaption(belka ? "Ugięcia" : "Mimośrody");
  const char* geometria[6] = {"beff,g [m]", "bw [m]", "beff,d [m]", "hg [m]", "h [m]", "hd [m]"};
  ui::Label* etykiety[6] = {&Label5, &Label6, &Label7, &Label8, &Label9, &Label10};
  for (int i = 0; i < 6; ++i) etykiety[i]->SetCaption(geometria[i]);
  if (belka) {
    CheckBox8.SetChecked(false);
    RadioButton1.SetChecked(true);
    PokazDlugoscPreta();
    Pokaz({&Edit3, &Edit5, &Edit6, &Edit8, &Label5, &Label7, &Label8, &Label10, &GroupBox4}, true);
    CheckBox11.SetVisible(false);
    CheckBox11.SetChecked(false);
    CheckBox11.SetCaption("");
  } else {
    Edit10.SetText(Edit9.Text());
    Edit12.SetText(Edit11.Text());
    Pokaz({&Edit10, &Edit12, &Label13, &Label14}, false);
    SpinEdit3.SetValue(SpinEdit2.Value());
    Pokaz({&SpinEdit3, &Label25}, false);
    for (ui::CheckBox* c : {&CheckBox3, &CheckBox10}) {
      c->SetVisible(false);
      c->SetChecked(false);
      c->SetCaption("");
    }
    CheckBox11.SetCaption("Węzły przesuw.");
    CheckBox11.SetVisible(true);
    CheckBox8.SetChecked(true);
    CheckBox9.SetChecked(true);
    CheckBox9.SetVisible(false);
    PokazDlugoscPreta();
    Pokaz({&Edit3, &Edit5, &Edit6, &Edit8, &Label5, &Label7, &Label8, &Label10, &GroupBox4}, false);
    // A column takes bars of 16 mm when it first shows; a diameter the user
    // chose afterwards stays.
    if (pierwsza) Edit9.SetText("16");
    K->PrzekrojPoczatkowy.BeffG = K->PrzekrojPoczatkowy.BeffD = K->PrzekrojPoczatkowy.Bw;
    K->PrzekrojPoczatkowy.Hg = K->PrzekrojPoczatkowy.Hd = 0;
  }
  wczytywanie_ = false;
  ZapiszPreferencje();
  OpcjeZFormularza();
  UstawPodpowiedzi();
  if (!belka && K->ObliczeniaDozwolone == 0) {
    K->StatusTekst = "Rozciąganie. Opcja niedostępna.";
    K->StatusCzerwony = true;
    K->StatusWidoczny = true;
    K->PostepWidoczny = false;
    PokazStan();
    ToolButton1.SetEnabled(false);
  } else {
    ToolButton1.SetEnabled(true);
  }
}

void TForm6::PokazDlugoscPreta() {
  std::string t = "Długość pręta: ";
  const int n = std::min<int>(K->LiczbaPrzesel, LiczbaMiejscMax - 1);
  for (int j = 1; j <= n; ++j) {
    const auto J = static_cast<std::size_t>(j);
    if (j > 1) t += "+";
    t += Tekst(K->KoniecPrzesla[J] - K->KoniecPrzesla[J - 1], 1);
  }
  if (n > 1) t += "=" + Tekst(K->KoniecPrzesla[static_cast<std::size_t>(n)] - K->KoniecPrzesla[0], 1);
  StatusBar1.Panels[1].Text = t + "m";
}

// -------------------------------------------------------------- geometry ---

void TForm6::OgraniczGeometrie() {
  TPrzekrojZelbetowy& p = K->PrzekrojZelbetowy;
  p.Bw = std::max(p.Bw, 0.01);
  p.H = std::max(p.H, 0.01);
  p.BeffG = std::max(p.BeffG, p.Bw);
  p.BeffD = std::max(p.BeffD, p.Bw);
  p.Hg = std::clamp(p.Hg, 0.0, std::max(p.H - p.Hd, 0.0));
  p.Hd = std::clamp(p.Hd, 0.0, std::max(p.H - p.Hg, 0.0));
}

void TForm6::ZmianaGeometrii() {
  // Every geometry field is read, so that the clamps of one do not depend on
  // the order in which the others were set; an unreadable text is ignored.
  TPrzekrojZelbetowy& p = K->PrzekrojZelbetowy;
  const TPrzekrojZelbetowy przed = p;
  const std::pair<ui::Edit*, double TPrzekrojZelbetowy::*> pola[] = {
      {&Edit3, &TPrzekrojZelbetowy::BeffG}, {&Edit4, &TPrzekrojZelbetowy::Bw}, {&Edit5, &TPrzekrojZelbetowy::BeffD},
      {&Edit6, &TPrzekrojZelbetowy::Hg},    {&Edit7, &TPrzekrojZelbetowy::H},  {&Edit8, &TPrzekrojZelbetowy::Hd}};
  for (const auto& [pe, pp] : pola) {
    double v = 0;
    if (Liczba(*pe, separator_, v)) p.*pp = v;
  }
  OgraniczGeometrie();
  const bool zmiana = przed.BeffG != p.BeffG || przed.Bw != p.Bw || przed.BeffD != p.BeffD || przed.Hg != p.Hg ||
                      przed.H != p.H || przed.Hd != p.Hd;
  if (zmiana) K->DaneZmienione = 1;
  OpcjeZFormularza();
  ZmianaDanych();
  ZapiszPreferencje();
}

void TForm6::RadioButton1Click() {
  if (!zapisGrup_) return;
  const TPrzekrojPoczatkowy& s = K->PrzekrojPoczatkowy;
  const double w[6] = {s.BeffG, s.Bw, s.BeffD, s.Hg, s.H, s.Hd};
  ui::Edit* pola[6] = {&Edit3, &Edit4, &Edit5, &Edit6, &Edit7, &Edit8};
  for (int i = 0; i < 6; ++i) pola[i]->SetText(Tekst(w[i], 2, 6));
  K->GrupaM = zapisGrup_->Mz;
  K->GrupaT = zapisGrup_->Ty;
  K->GrupaU = zapisGrup_->U;
  K->DaneZmienione = 1;
  ZmianaDanych();
}

void TForm6::RadioButton2Click() {
  if (!zapisGrup_) return;
  const TPrzekrojPoczatkowy& s = K->PrzekrojPoczatkowy;
  // The rectangle that My bends: the depth across, the width deep.
  const double w[6] = {s.H, s.H, s.H, 0, s.Bw, 0};
  ui::Edit* pola[6] = {&Edit3, &Edit4, &Edit5, &Edit6, &Edit7, &Edit8};
  for (int i = 0; i < 6; ++i) pola[i]->SetText(Tekst(w[i], 2, 6));
  K->GrupaM = zapisGrup_->My;
  K->GrupaT = zapisGrup_->Tz;
  K->GrupaU = zapisGrup_->Uy;
  K->DaneZmienione = 1;
  ZmianaDanych();
}

void TForm6::CheckBox5Click() {
  UstawPodpowiedzi();
  PrzejmijDane();
  RysujSzkicPrzekroju();
}

// ------------------------------------------------------------- take-over ---

bool TForm6::PrzejmijDane() {
  TKalkulator& k = *K;
  const char s = separator_;
  auto Blad = [](ui::Edit& e) {
    e.SetText("Błąd");
    Beep();
    return false;
  };
  double a = 0;
  if (!Liczba(Edit1, s, a)) {
    Beep();
    return false;
  }
  if (a < 0 || a > 1) {
    a = a < 0 ? 0.1 : 1.0;
    Edit1.SetText(Tekst(a, 2));
  }
  k.Beton.AlfaC = a;
  k.PunktBiezacy.Sily.MnoznikPunktu = 1.0;
  if (Edit11.OnChange) Edit11.OnChange(&Edit11);
  ZmianaGeometrii();

  TPrzekrojZelbetowy& p = k.PrzekrojZelbetowy;
  double fiG = 0, fiD = 0, cg = 0, cd = 0, fiW = 0;
  if (!Liczba(Edit9, s, fiG)) return Blad(Edit9);
  if (!Liczba(Edit10, s, fiD)) return Blad(Edit10);
  if (!Liczba(Edit11, s, cg)) return Blad(Edit11);
  if (!Liczba(Edit12, s, cd)) return Blad(Edit12);
  if (!Liczba(Edit13, s, fiW)) return Blad(Edit13);
  p.FiG = fiG / 1000;
  p.FiD = fiD / 1000;
  p.Cg = cg;
  p.Cd = cd;
  p.FiW = fiW / 1000;
  p.Nw = SpinEdit5.Value();

  // The clamped geometry back into its fields; a flange of no thickness is
  // the web, a flange as wide as the web has no thickness.
  if (p.BeffG == p.Bw) p.Hg = 0;
  if (p.Hg == 0) p.BeffG = p.Bw;
  if (p.BeffD == p.Bw) p.Hd = 0;
  if (p.Hd == 0) p.BeffD = p.Bw;
  const std::pair<ui::Edit*, double> geometria[] = {{&Edit3, p.BeffG}, {&Edit4, p.Bw}, {&Edit5, p.BeffD},
                                                    {&Edit6, p.Hg},    {&Edit7, p.H},  {&Edit8, p.Hd}};
  for (const auto& [e, v] : geometria) {
    double t = 0;
    if (!Liczba(*e, s, t) || t != v) e->SetText(Tekst(v, 2, 6));
  }

  // Bar diameters from 3 to 40 mm, stirrups of at least 4 mm; covers from
  // 0.01 m up to half the depth.
  auto Srednica = [&](ui::Edit& e, double& fi) {
    if (fi < 0 || fi > 0.04) {
      fi = fi < 0 ? 0.003 : 0.04;
      e.SetText(fi < 0.01 ? "3" : "40");
    }
  };
  Srednica(Edit9, p.FiG);
  Srednica(Edit10, p.FiD);
  if (p.FiW < 0) {
    p.FiW = 0.004;
    Edit13.SetText("4");
  }
  auto Otulina = [&](ui::Edit& e, double& c) {
    if (c < 0) {
      c = 0.01;
      e.SetText(Tekst(0.01, 2));
    } else if (c > p.H / 2) {
      c = p.H / 2;
      e.SetText(Ogolne(c, separator_));
    }
  };
  Otulina(Edit11, p.Cg);
  Otulina(Edit12, p.Cd);
  p.DlugoscPrzesla = k.DlugoscPrzeslaBiez;

  TParametrySGU& u = k.ParametrySGU;
  double wlim = 0, t0 = 0, czas = 0, rh = 0;
  if (!Liczba(Edit15, s, wlim)) return Blad(Edit15);
  if (!Liczba(Edit16, s, t0)) return Blad(Edit16);
  if (!Liczba(Edit17, s, czas)) return Blad(Edit17);
  if (!Liczba(Edit18, s, rh)) return Blad(Edit18);
  u.WLim = wlim;
  u.T0 = t0;
  u.CzasObciazenia = czas;
  u.RH = rh;
  u.RodzajCementu = ComboBox4.ItemIndex() - 1;
  if (u.WLim > 0.3 || u.WLim < 0) {
    u.WLim = u.WLim > 0.3 ? 0.3 : 0.0;
    Edit15.SetText(u.WLim > 0 ? Tekst(0.3, 1) : Tekst(0, 1));
  }
  if (u.T0 < 7) u.T0 = 7, Edit16.SetText("7");
  if (u.CzasObciazenia < 1) u.CzasObciazenia = 1, Edit17.SetText("1");
  if (u.RH < 1 || u.RH > 100) {
    u.RH = u.RH < 1 ? 1 : 100;
    Edit18.SetText(u.RH < 2 ? "1" : "100");
  }
  k.UgiecieGraniczneBiez = std::max(k.UgiecieGraniczne[1], 0.0);
  OpcjeZFormularza();
  return true;
}

namespace {

// The value prompt as the calculator's tree opens it.
const ui::FormRegistration kRejestracjaWartosciKalkulatora{"Varnel6", "TForm7", [] {
  auto s = ui::MakeSample<TForm7>();
  auto& f = static_cast<TForm7&>(s->Get());
  f.SetCaption("Kalkulator");
  f.Label1.SetCaption("Moment przęsłowy w przęśle 1:");
  f.Edit1.SetText("12,5");
  return s;
}};

// The input form before its first activation (the member's kind sets the
// captions it measures).
struct StanKalkulatora {
  wyniki::Wyniki w;
  TFunkcjeStrakon f{};
};

const ui::FormRegistration kRejestracjaDanychKalkulatora{"Varnel6", "TForm6", [] {
  return ui::MakeSample<StanKalkulatora>([](StanKalkulatora& s) {
    auto f = std::make_unique<TForm6>(s.w, s.f, std::string());
    // A bending member's form: "Węzły przesuw." hidden in the place of
    // "SGN - skręcanie".
    f->CheckBox11.SetVisible(false);
    return f;
  });
}};

}  // namespace

}  // namespace qd6::zelbet
