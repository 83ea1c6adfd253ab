#include "editor/okno/nowy/start_ramy.h"
#include "common/liczby_pola.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <memory>

#include "common/typ_modelu.h"
#include "komunikaty/komunikat.h"
#include "common/liczby.h"
#include "common/rejestr.h"
#include "editor/okno/edycja/edycja_okna.h"
#include "editor/edytor.h"
#include "editor/komunikaty.h"
#include "editor/okno/okno_dane.h"
#include "editor/okno/szkic.h"
#include "editor/okno/widok.h"
#include "editor/okno/nowy/podklad_cad.h"
#include "editor/okno/nowy/podklad_cad_okna.h"
#include "editor/okno/siatka/z_tekstu.h"
#include "editor/porady.h"
#include "ui/opis_formularza.h"
#include "ui/rejestr_formularzy.h"

namespace qd6::edytor {

namespace {

const char* kKluczBelkiStartRamy = "SOFTWARE\\QD6\\Setup\\BEAM";

std::string MetryStartRamy(const std::string& liczba) { return liczba + " m"; }

std::string JednoMiejsce(const Edytor& e, double v) { return MetryStartRamy(FormatujLiczbe(e.Liczby, 1, v)); }

}  // namespace

TFormStartRamy::TFormStartRamy(Edytor& e, bool siatka) : Form("TFormStartRamy"), e_(e) {
  SetCaption("Obszar początkowy");
  SetBorderStyle(ui::bsDialog);
  GroupBoxObszar.SetCaption(" Obszar ");
  struct Wiersz {
    ui::Label* l;
    const char* t;
    ui::Edit* e;
    ui::UpDown* u;
    const char* w;
  };
  const Wiersz obszar[] = {{&LabelX, "Wymiar X", &EditX, &UpDownX, "10 m"},
                           {&LabelY, "Wymiar Y", &EditY, &UpDownY, "10 m"},
                           {&LabelZ, "Wsp. Z", &EditZ, &UpDownZ, "0 m"}};
  for (int i = 0; i < 3; ++i) {
    obszar[i].l->SetCaption(obszar[i].t);
    obszar[i].e->SetText(obszar[i].w);
    obszar[i].u->Min = -1000000;
    obszar[i].u->Max = 1000000;
  }
  EditX.SetHint("Wymiar poziomy obszaru");
  EditY.SetHint("Wymiar pionowy obszaru");
  EditZ.SetHint("Współrzędna prostopadła");
  CheckBoxSiatka.SetCaption("Siatka punktów");
  CheckBoxSiatka.SetHint("Siatka punktów podkładowych (magnetycznych)");
  const Wiersz oczka[] = {{&LabeldX, "Oczko X", &EditdX, &UpDowndX, "1 m"},
                          {&LabeldY, "Oczko Y", &EditdY, &UpDowndY, "1 m"}};
  for (int i = 0; i < 2; ++i) {
    oczka[i].l->SetCaption(oczka[i].t);
    oczka[i].e->SetText(oczka[i].w);
    oczka[i].u->Min = -1000000;
    oczka[i].u->Max = 1000000;
  }
  GroupBoxPole.SetCaption(" Pole ");
  RadioButtonXY.SetCaption("XY");
  RadioButtonXZ.SetCaption("XZ");
  RadioButtonYZ.SetCaption("YZ");
  SpeedButtonPliki.SetCaption("Czytaj z plików");
  SpeedButtonPliki.SetHint("Czytanie opisu modelu z plików dyskowych");
  SpeedButtonCAD.SetCaption("PodkładCAD");
  SpeedButtonCAD.SetHint("Wczytanie pliku DXF jako podkładu CAD");
  CheckBoxNotka.SetCaption("Utwórz od razu Notkę");
  SpeedButtonNotka.SetCaption("?");
  SpeedButtonHelp.SetCaption("?");
  SpeedButtonHelp.SetHint("Porada");
  LabelEnter.SetCaption("Zakończ klawiszem Enter");
  LabelEnter.SetVisible(false);
  SpeedButtonAnuluj.SetCaption("Anuluj");
  SpeedButtonAnuluj.SetHint("Zamykanie okna bez dalszych działań");
  ButtonOK.SetCaption("OK");
  ButtonOK.SetHint("Rozpoczęcie zadawania modelu");
  CheckBoxSiatka.SetChecked(siatka);
  OpenDialog.Filter = "Opis węzłów|*.TXT|Opis elementów|*.TXT";
  // The area and the grid of points at the left; the plane (which plane
  // families lack: the buttons beside it close up), the reading from files
  // and the underlay, the note and the buttons at the right.
  const auto pole = [](ui::Edit& p, ui::UpDown& u) { return ui::Spin(p, u, 11); };
  ui::Describe(
      *this,
      ui::Row{ui::Column{ui::Group(GroupBoxObszar, {ui::Grid(2, {&LabelX, pole(EditX, UpDownX), &LabelY, pole(EditY, UpDownY),
                                                                &LabelZ, pole(EditZ, UpDownZ)})}),
                         &CheckBoxSiatka,
                         ui::Row{ui::Space(8, 0), ui::Grid(2, {&LabeldX, pole(EditdX, UpDowndX), &LabeldY, pole(EditdY, UpDowndY)})}},
              ui::Column{ui::Row{ui::Item(ui::Group(GroupBoxPole, {&RadioButtonXY, &RadioButtonXZ, &RadioButtonYZ})).Collapse(),
                                 ui::Column{ui::Fill(SpeedButtonPliki), ui::Fill(SpeedButtonCAD)}},
                         ui::Row{&CheckBoxNotka, &SpeedButtonNotka}, &LabelEnter, ui::Stretch(),
                         ui::Buttons{&SpeedButtonHelp, &SpeedButtonAnuluj, &ButtonOK}}});

  EditX.OnKeyPress = [this](ui::Component*, ui::KeyChar& k) { KlawiszObszaru(EditX, k); };
  EditY.OnKeyPress = [this](ui::Component*, ui::KeyChar& k) { KlawiszObszaru(EditY, k); };
  EditZ.OnKeyPress = [this](ui::Component*, ui::KeyChar& k) {
    LabelEnter.SetVisible(true);
    if (k == '\r') {
      k = 0;
      EditZ.SetText(MetryStartRamy(FormatujPole(e_.Liczby, 0, 4, 2, TekstNaLiczbe(e_.Liczby, EditZ.Text()))));
      LabelEnter.SetVisible(false);
      ButtonOK.SetFocus();
      return;
    }
    FiltrujZnakLiczby(false, true, k);
  };
  EditdX.OnKeyPress = [this](ui::Component*, ui::KeyChar& k) { KlawiszOczka(EditdX, EditX, k); };
  EditdY.OnKeyPress = [this](ui::Component*, ui::KeyChar& k) { KlawiszOczka(EditdY, EditY, k); };
  UpDownX.OnClick = [this](ui::Component*, ui::UDBtnType b) { StrzalkaObszaru(EditX, b, false); };
  UpDownY.OnClick = [this](ui::Component*, ui::UDBtnType b) { StrzalkaObszaru(EditY, b, false); };
  UpDownZ.OnClick = [this](ui::Component*, ui::UDBtnType b) { StrzalkaObszaru(EditZ, b, true); };
  UpDowndX.OnClick = [this](ui::Component*, ui::UDBtnType b) { StrzalkaOczka(EditdX, EditX, b); };
  UpDowndY.OnClick = [this](ui::Component*, ui::UDBtnType b) { StrzalkaOczka(EditdY, EditY, b); };
  CheckBoxSiatka.OnClick = [this](ui::Component*) {
    if (CheckBoxSiatka.Checked()) UstawOczka();
    PokazOczka();
  };
  RadioButtonXY.OnClick = [this](ui::Component*) { Plaszczyzna(3); };
  RadioButtonXZ.OnClick = [this](ui::Component*) { Plaszczyzna(2); };
  RadioButtonYZ.OnClick = [this](ui::Component*) { Plaszczyzna(1); };
  PodlaczPorade(e_, SpeedButtonNotka, ButtonOK, "Notka");
  // With bars already drawn the hint of adding elements, otherwise the
  // family's own.
  SpeedButtonHelp.OnClick = [this](ui::Component*) {
    if (e_.Naglowek().LiczbaPretow > 0) PokazPorade(e_, 2, "Dodaj elementy");
    else if (const char* haslo = HasloRodziny()) PokazPorade(e_, 0, haslo);
    ButtonOK.SetFocus();
  };
  SpeedButtonPliki.OnClick = [this](ui::Component*) {
    Sufler(e_, "Rama/Czytana z plików");
    ZPlikow = true;
    SetModalResult(ui::mrOk);
  };
  SpeedButtonCAD.OnClick = [this](ui::Component*) { PodkladCADClick(); };
  ButtonOK.OnClick = [this](ui::Component*) {
    static_cast<void>(ZapiszTekstRejestru(kKluczBelkiStartRamy, "Notka", CheckBoxNotka.Checked() ? "1" : "0"));  // a setting: a failed write keeps the stored one
    SetModalResult(ui::mrOk);
  };
  SpeedButtonAnuluj.OnClick = [this](ui::Component*) { SetModalResult(ui::mrAbort); };
  OnActivate = [this](ui::Component*) { FormActivate(); };
  SetColor(KolorTlaOkien());
}

const char* TFormStartRamy::HasloRodziny() const {
  const TypModeluZadania typ = TypModelu(e_.Naglowek());
  return typ == TypModeluZadania::KrataPlaska  ? "Kratownica płaska"
         : typ == TypModeluZadania::Krata3D    ? "Kratownica przestrzenna"
         : typ == TypModeluZadania::RamaPlaska ? "Rama płaska"
         : typ == TypModeluZadania::Ruszt      ? "Ruszt"
         : typ == TypModeluZadania::Rama3D     ? "Rama przestrzenna"
                                               : nullptr;
}

void TFormStartRamy::FormActivate() {
  std::string notka;
  CzytajTekstRejestru(kKluczBelkiStartRamy, "Notka", notka);
  CheckBoxNotka.SetChecked(notka == "1");
  const TNaglowekZadania& h = e_.Naglowek();
  const TypModeluZadania typ = TypModelu(h);
  // The family's start hint: by itself for an empty model, with bars only
  // while the prompter is on.
  const bool pierwsza = !PoradaPokazana;
  PoradaPokazana = true;
  const char* haslo = HasloRodziny();
  if (pierwsza && haslo) {
    if (h.LiczbaPretow <= 0) PoradaStartowa(e_, haslo);
    else if (SuflerWlaczony(e_)) PokazPorade(e_, 0, haslo);
  }
  // Plane families: no choice of plane, no level.
  if (typ == TypModeluZadania::KrataPlaska || typ == TypModeluZadania::RamaPlaska || typ == TypModeluZadania::Ruszt) {
    GroupBoxPole.SetVisible(false);
    for (ui::Control* c : {static_cast<ui::Control*>(&LabelZ), static_cast<ui::Control*>(&EditZ),
                           static_cast<ui::Control*>(&UpDownZ)})
      c->SetEnabled(false);
    // The buttons right of the plane group take its place (the group
    // gives its room up); the dialog is as wide as what it still shows.
  }
  PokazOczka();
  const int rzut = h.RzutPlaski;
  ui::RadioButton& r = rzut == 1 ? RadioButtonYZ : rzut == 2 ? RadioButtonXZ : RadioButtonXY;
  r.SetChecked(true);
}

// "PodkładCAD": the drawing chosen, imported and placed; after the
// placement's OK the area takes its extents and the level the working
// level, and the underlay lies in the plane chosen. The dialog closes with
// OK in every case, so the start goes on with the area in the boxes.
void TFormStartRamy::PodkladCADClick() {
  OpenDialog.Title = "Podkład CAD";
  OpenDialog.Filter = "Podkład DXF|*.dxf";
  OpenDialog.InitialDir = std::filesystem::current_path().string();
  if (OpenDialog.Execute() && ImportujPodklad) {
    TNaglowekZadania& h = e_.Naglowek();
    h.PlaszczyznaCAD = RadioButtonXY.Checked() ? 3 : RadioButtonXZ.Checked() ? 2 : RadioButtonYZ.Checked() ? 1 : 3;
    SetVisible(false);
    ZakresPodkladu z;
    if (ImportujPodklad(OpenDialog.FileName, z)) {
      SpeedButtonCAD.SetEnabled(false);
      EditX.SetText(MetryStartRamy(FormatujPole(e_.Liczby, 0, 4, 4, z.xmax - z.xmin)));
      EditY.SetText(MetryStartRamy(FormatujPole(e_.Liczby, 0, 4, 4, z.ymax - z.ymin)));
      EditZ.SetText(MetryStartRamy(FormatujPole(e_.Liczby, 0, 4, 4, h.GlebokoscPlaszczyzny)));
    }
    SetVisible(true);
  }
  SetModalResult(ui::mrOk);
}

void TFormStartRamy::PokazOczka() {
  const bool w = CheckBoxSiatka.Checked();
  for (ui::Control* c : {static_cast<ui::Control*>(&LabeldX), static_cast<ui::Control*>(&LabeldY),
                         static_cast<ui::Control*>(&EditdX), static_cast<ui::Control*>(&EditdY),
                         static_cast<ui::Control*>(&UpDowndX), static_cast<ui::Control*>(&UpDowndY)})
    c->SetEnabled(w);
}

void TFormStartRamy::UstawOczka() {
  EditdX.SetText(JednoMiejsce(e_, TekstNaLiczbe(e_.Liczby, EditX.Text()) / 10));
  EditdY.SetText(JednoMiejsce(e_, TekstNaLiczbe(e_.Liczby, EditY.Text()) / 10));
}

void TFormStartRamy::Plaszczyzna(int kod) {
  static const char* etykiety[4][5] = {{},
                                      {"Wymiar Y", "Wymiar Z", "Wsp. X", "Oczko Y", "Oczko Z"},
                                      {"Wymiar X", "Wymiar Z", "Wsp. Y", "Oczko X", "Oczko Z"},
                                      {"Wymiar X", "Wymiar Y", "Wsp. Z", "Oczko X", "Oczko Y"}};
  ui::Label* l[5] = {&LabelX, &LabelY, &LabelZ, &LabeldX, &LabeldY};
  for (int i = 0; i < 5; ++i) l[i]->SetCaption(etykiety[kod][i]);
  UstawKierunekWidoku(e_, false, kod);
}

void TFormStartRamy::KlawiszObszaru(ui::Edit& pole, ui::KeyChar& k) {
  LabelEnter.SetVisible(true);
  if (k == '\r') {
    k = 0;
    const double v = TekstNaLiczbe(e_.Liczby, pole.Text());
    pole.SetText(MetryStartRamy(v == 0 ? "10" : FormatujPole(e_.Liczby, 0, 4, 2, v)));
    LabelEnter.SetVisible(false);
    ButtonOK.SetFocus();
    return;
  }
  FiltrujZnakLiczby(false, false, k);
}

void TFormStartRamy::KlawiszOczka(ui::Edit& pole, const ui::Edit& obszar, ui::KeyChar& k) {
  LabelEnter.SetVisible(true);
  if (k == '\r') {
    k = 0;
    const double v = TekstNaLiczbe(e_.Liczby, pole.Text());
    pole.SetText(v == 0 ? JednoMiejsce(e_, TekstNaLiczbe(e_.Liczby, obszar.Text()) / 10) : MetryStartRamy(FormatujPole(e_.Liczby, 0, 4, 2, v)));
    LabelEnter.SetVisible(false);
    ButtonOK.SetFocus();
    return;
  }
  FiltrujZnakLiczby(false, false, k);
}

void TFormStartRamy::StrzalkaObszaru(ui::Edit& pole, ui::UDBtnType b, bool zeZnakiem) {
  double v = TekstNaLiczbe(e_.Liczby, pole.Text()) + (b == ui::btNext ? 1 : -1);
  const double zero = e_.Liczby.LiczbaMinimalna;
  if (zeZnakiem ? std::fabs(v) < zero : v < zero) v = 0;
  pole.SetText(MetryStartRamy(FormatujPole(e_.Liczby, 0, 4, 2, v)));
}

void TFormStartRamy::StrzalkaOczka(ui::Edit& pole, const ui::Edit& obszar, ui::UDBtnType b) {
  double v = TekstNaLiczbe(e_.Liczby, pole.Text()) + (b == ui::btNext ? 0.1 : -0.1);
  if (v < 0.001) v = TekstNaLiczbe(e_.Liczby, obszar.Text()) / 10;
  pole.SetText(JednoMiejsce(e_, v));
}

// ------------------------------------------------------------- the command

bool TFormDane::NowyModelRamy(Edytor& e) {
  TNaglowekZadania& h = e.Naglowek();
  const TypModeluZadania typ = TypModelu(h);
  // 1.
  Druciany.SetChecked(true);
  UstawKierunekWidoku(e_, false, typ == TypModeluZadania::KrataPlaska || typ == TypModeluZadania::RamaPlaska ||
                                     typ == TypModeluZadania::Rama3D
                                 ? 2
                                 : 3);
  if (h.DlugoscMinimalna == 0) h.DlugoscMinimalna = 0.1f;
  ZapiszJako.SetVisible(false);
  bool siatka = false;
  CzytajFlageRejestru(kKluczBelkiStartRamy, "Siatka", siatka);
  h.PunktyCAD = 2;
  // 2.
  PanelMenu.SetVisible(false);
  TFormStartRamy d(e, siatka);
  d.ImportujPodklad = [this](const std::string& plik, ZakresPodkladu& z) {
    return PodkladCAD && PodkladCAD->ImportujIUmiesc(plik, z);
  };
  const int wynik = d.ShowModal();
  PanelMenu.SetVisible(true);
  if (wynik != ui::mrOk) {
    PrzerwanyStart = true;
    KoniecTrybuEdycji(false, false);
    return false;
  }
  PrzerwanyStart = false;
  // The working level, and the grid.
  h.GlebokoscPlaszczyzny = static_cast<float>(TekstNaLiczbe(e_.Liczby, d.EditZ.Text()));
  h.OczkoX = static_cast<float>(TekstNaLiczbe(e_.Liczby, d.EditdX.Text()));
  h.OczkoY = static_cast<float>(TekstNaLiczbe(e_.Liczby, d.EditdY.Text()));
  static_cast<void>(ZapiszFlageRejestru(kKluczBelkiStartRamy, "Siatka", d.CheckBoxSiatka.Checked()));  // a setting: a failed write keeps the stored one
  // The picks of the first bars snap to the grid as "Siatka punktów" says.
  e.Rysunek.SiatkaWybor = d.CheckBoxSiatka.Checked();
  ZapiszNaglowekZadania(e);
  // 3.
  KomunikatEdytora(e_, KomunikatInformacja, "Zawsze kończ pracę przyciskiem Zamknij", "");
  // 4. The model from text files.
  if (d.ZPlikow) {
    CzytajModelZTekstu(e, *this);
    if (e.LiczbaWezlow() > 0) {
      if (typ == TypModeluZadania::Krata3D || typ == TypModeluZadania::Rama3D) UstawKierunekWidoku(e_, true, 3);
      OdswiezSzkic(e_);
      PokazPrzyciskiGlowne(true);
      KoniecTrybuEdycji(true, true);
      Przerysuj();
      KomunikatEdytora(e_, KomunikatInformacja, "Zawsze kończ pracę przyciskiem Zamknij", "");
    }
    return e.LiczbaPretow() > 0;
  }
  // 5. The first bar is drawn on the sketch.
  TrybWyboru = true;
  TekstPolecenia = "Wybierz węzeł początkowy";
  RysujPierwszePrety();
  // The work area X × Y fills the sketch (the underlay's lines follow).
  const double ax = TekstNaLiczbe(e_.Liczby, d.EditX.Text()), ay = TekstNaLiczbe(e_.Liczby, d.EditY.Text());
  if (ax > 0 || ay > 0) {
    DopasujSkaleNowegoModelu(e_, ax, ay);
    RzutujPodkladCAD(e);
  }
  Przerysuj();
  NapisNaSzkicu("Kliknij w dowolnym miejscu", e.Rysunek.KolorFioletowy, PaintBoxSzkic.Height() / 2);
  return false;
}

void TFormDane::RysujPierwszePrety() {
  if (!EdycjaGeometrii) return;
  EdycjaGeometrii->RozpocznijDodawaniePretow(false);
}

namespace {

// A space frame: the plane group shown.
const ui::FormRegistration kRejestracjaStartuRamy{"Tobrin6", "TFormStartRamy", [] {
  return ui::MakeSample<Edytor>([](Edytor& e) {
    e.Naglowek().TypModelu = TypModeluZadania::Rama3D;
    return std::make_unique<TFormStartRamy>(e, true);
  });
}};

}  // namespace

}  // namespace qd6::edytor
