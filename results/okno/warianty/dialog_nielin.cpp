#include "results/okno/warianty/dialog_nielin.h"

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <vector>

#include "komunikaty/archiwum_zadania.h"
#include "komunikaty/komunikat.h"
#include "komunikaty/komunikat_sufler.h"
#include "common/liczby.h"
#include "common/naglowek_zadania.h"
#include "common/rekordy_obciazen.h"
#include "common/rekordy_podpor.h"
#include "common/rekordy_zbrojenia_plyt.h"
#include "platform/pliki.h"
#include "results/design/zelbet_plyt/zelbet_plyt_rysy.h"
#include "results/design/zelbet_plyt/zelbet_plyt_rysy_dialog.h"
#include "results/tlumaczenie.h"
#include "results/wyniki.h"
#include "results/zestaw_okien/klawisze_dialogow.h"
#include "ui/opis_formularza.h"
#include "ui/rejestr_formularzy.h"

namespace qd6::wyniki {

namespace {

constexpr const char* kHasloNielin = "Obliczenia nieliniowe";

// Second order is offered to plane frames, space frames and shells.
bool TypDrugiegoRzedu(std::uint8_t typ) { return typ == 4 || typ == 6 || typ == 10; }

// The folder and the name of a path, split at its last separator.
std::pair<std::string, std::string> FolderINazwa(const std::string& sciezka) {
  const std::size_t k = sciezka.find_last_of('/');
  if (k == std::string::npos) return {"", sciezka};
  return {sciezka.substr(0, k), sciezka.substr(k + 1)};
}

}  // namespace

TFormNielin::TFormNielin(Wyniki& w, std::function<void()> listaMnoznikow, std::function<void()> listaSkladowych)
    : Form("TFormNielin"), w_(w), listaMnoznikow_(std::move(listaMnoznikow)),
      listaSkladowych_(std::move(listaSkladowych)) {
  SetCaption("Obliczenia nieliniowe");
  SetBorderStyle(ui::bsDialog);
  SetColor(KolorTlaOkien());
  GroupBoxTyp.SetCaption(" Typ obliczeń ");
  RadioButtonIIgi.SetCaption("Rozwiązanie wg teorii II-go rzędu");
  RadioButtonNielin.SetCaption("Nieliniowości strukturalne");
  RadioButtonNielin.SetVisible(false);
  RadioButtonRysy.SetCaption("Ugięcia w stanie zarysowania");
  RadioButtonZmiana.SetCaption("Zmiana układu podporowego");
  RadioButtonZmiana.SetVisible(false);
  RadioButtonWymiana.SetCaption("Wymiana podłoża");
  GroupBoxElementy.SetCaption(" Elementy nieliniowe ");
  GroupBoxElementy.SetEnabled(false);  // information only
  CheckBoxCiegna.SetCaption("Cięgna");
  CheckBoxPodpory.SetCaption("Podpory");
  CheckBoxPodloze.SetCaption("Podłoże");
  CheckBoxPekaj.SetCaption("Elem. pękające");
  for (ui::CheckBox* c : {&CheckBoxCiegna, &CheckBoxPodpory, &CheckBoxPodloze, &CheckBoxPekaj}) c->SetVisible(false);
  GroupBoxIteracje.SetCaption(" Iteracje ");
  LabelIter.SetCaption("Maksymalna liczba iteracji");
  EditIter.SetHint("Dopuszczalna liczba iteracji");
  LabelDok.SetCaption("Dokładność rozwiązania");
  EditDok.SetHint("Maksymalna różnica przemieszczeń w sąsiednich krokach");
  LabelOpis.SetCaption("Opis zadania");
  EditOpis.SetHint("Słowny komentarz do zadania");
  LabelZadanie.SetCaption("Nazwa zadania");
  EditZadanie.SetHint("Nazwa nowego zadania");
  SpeedButtonKat.SetCaption("Przeglądaj");
  OpenPictureDialog.Title = "Katalog";
  OpenPictureDialog.Filter = "Szkice zadań|*.bmp";
  LabelWarianty.SetCaption("Wybierz wariant(y) do obliczeń");
  GroupBoxBazowe.SetCaption(" Dla wariantów bazowych ");
  RadioButtonObl.SetCaption("Obliczeniowe");
  RadioButtonChar.SetCaption("Charakterystyczne");
  SpeedButtonListaMn.SetCaption("Lista mnożników");
  SpeedButtonDane.SetCaption("Zalożenia");
  SpeedButtonDane.SetVisible(false);
  SpeedButtonListaSk.SetCaption("Lista składników");
  SpeedButtonListaSk.SetVisible(false);
  LabelEnter.SetCaption("Zakończ klawiszem Enter");
  LabelEnter.GetFont().Color = ui::clRed;
  LabelEnter.SetVisible(false);
  ButtonOK.SetCaption("OK");
  SpeedButtonAnuluj.SetCaption("Anuluj");
  SpeedButtonHelp.SetCaption("?");
  ui::Describe(
      *this,
      {
          ui::Row{ui::Column{ui::Item(ui::Group(GroupBoxTyp, {&RadioButtonIIgi, &RadioButtonNielin, &RadioButtonRysy,
                                                              &RadioButtonZmiana, &RadioButtonWymiana}))
                                 .Fill(),
                             ui::Item(ui::Group(GroupBoxElementy,
                                                ui::Grid(2, {&CheckBoxCiegna, &CheckBoxPodpory, &CheckBoxPodloze,
                                                             &CheckBoxPekaj})))
                                 .Fill(),
                             ui::Item(ui::Group(GroupBoxIteracje,
                                                ui::Grid(2, {&LabelIter, ui::Spin(EditIter, UpDownIter, 6), &LabelDok,
                                                             ui::Spin(EditDok, UpDownDok, 6)})))
                                 .Fill()},
                  ui::Column{&LabelWarianty, ui::Item(&CheckListBox).Chars(34).Lines(9),
                             ui::Item(ui::Group(GroupBoxBazowe,
                                                ui::Row{&RadioButtonObl, &RadioButtonChar, &SpeedButtonListaMn}))
                                 .Fill()}},
          ui::Grid(2, {&LabelOpis, ui::Chars(EditOpis, 60), &LabelZadanie,
                       ui::Row{ui::Item(&EditZadanie).Chars(48), &SpeedButtonKat}}),
          ui::Buttons{&SpeedButtonDane, &SpeedButtonListaSk, &LabelEnter, ui::Stretch(), &ButtonOK, &SpeedButtonAnuluj,
                      &SpeedButtonHelp},
      });
  RadioButtonObl.SetChecked(true);
  Podlacz();
}

void TFormNielin::Podlacz() {
  OnActivate = [this](ui::Component*) { FormActivate(); };
  // Second order and the structural non-linearities share one handler:
  // the non-linear members are shown exactly when second order is not
  // ticked.
  for (ui::RadioButton* r : {&RadioButtonIIgi, &RadioButtonNielin})
    r->OnClick = [this](ui::Component*) {
      GroupBoxElementy.SetVisible(!RadioButtonIIgi.Checked());
      FokusNaOK();
    };
  for (ui::RadioButton* r : {&RadioButtonRysy, &RadioButtonZmiana, &RadioButtonWymiana})
    r->OnClick = [this](ui::Component*) { FokusNaOK(); };
  for (ui::RadioButton* r : {&RadioButtonObl, &RadioButtonChar})
    r->OnClick = [this](ui::Component*) {
      RadioButtonObl.SetChecked(!RadioButtonChar.Checked());
      FokusNaOK();
    };
  for (ui::CheckBox* c : {&CheckBoxCiegna, &CheckBoxPodpory, &CheckBoxPodloze, &CheckBoxPekaj})
    c->OnClick = [this](ui::Component*) { FokusNaOK(); };
  UpDownIter.OnClick = [this](ui::Component*, ui::UDBtnType b) {
    const int n = std::atoi(EditIter.Text().c_str()) + (b == ui::btNext ? 1 : -1);
    EditIter.SetText(std::to_string(std::max(2, n)));
    LabelEnter.SetVisible(false);
  };
  UpDownDok.OnClick = [this](ui::Component*, ui::UDBtnType b) {
    double d = TekstNaLiczbe(w_.Liczby, EditDok.Text()) + (b == ui::btNext ? 1 : -1);
    if (d < 0) d = 1;
    EditDok.SetText(FormatujWartosc(w_.Liczby, 0, 4, 4, d) + "%");
  };
  // The numbers: digits only for the iterations, a number for the
  // accuracy; the note shows while typing and Enter goes to OK.
  auto pole = [this](ui::Edit& e, bool calkowite) {
    e.OnKeyPress = [this, calkowite](ui::Component*, ui::KeyChar& k) {
      if (k == '\r') {
        k = 0;
        LabelEnter.SetVisible(false);
        FokusNaOK();
        return;
      }
      char c = static_cast<char>(k);
      FiltrujZnakLiczby(calkowite, false, c);
      k = static_cast<unsigned char>(c);
      if (k != 0) LabelEnter.SetVisible(true);
    };
  };
  pole(EditIter, true);
  pole(EditDok, false);
  for (ui::Edit* e : {&EditZadanie, &EditOpis})
    e->OnKeyPress = [this](ui::Component*, ui::KeyChar& k) {
      if (k != '\r') return;
      k = 0;
      FokusNaOK();
    };
  // A folder chosen by a task's sketch: that folder with the name typed.
  SpeedButtonKat.OnClick = [this](ui::Component*) {
    if (!OpenPictureDialog.Execute()) return;
    const std::string folder = FolderINazwa(OpenPictureDialog.FileName).first;
    const std::string nazwa = FolderINazwa(EditZadanie.Text()).second;
    EditZadanie.SetText(folder.empty() ? nazwa : folder + "/" + nazwa);
  };
  CheckListBox.OnClickCheck = [this](ui::Component*) { CheckListBox.OnClick(&CheckListBox); };
  CheckListBox.OnClick = [this](ui::Component*) {
    ButtonOK.SetEnabled(LiczbaZaznaczonych() > 0);
    if (ButtonOK.Enabled()) ButtonOK.SetFocus();
    PokazGrupeBazowych();
    SpeedButtonListaSk.SetVisible(CheckListBox.ItemIndex() >= w_.LiczbaBazowych());
  };
  SpeedButtonListaMn.OnClick = [this](ui::Component*) {
    if (listaMnoznikow_) listaMnoznikow_();
  };
  // The components of the selected added variant, shown as the current
  // variant for the time of the list.
  SpeedButtonListaSk.OnClick = [this](ui::Component*) {
    const int i = CheckListBox.ItemIndex();
    if (i < 0) return;
    const std::int32_t pokazany = w_.BiezacyWariant;
    w_.BiezacyWariant = i + 1;
    if (!CheckListBox.Checked(i)) Komunikat(w_, "INFORMACJA", "To nie jest wariant wybrany", "do obliczeń nieliniowych");
    if (listaSkladowych_) listaSkladowych_();
    w_.BiezacyWariant = pokazany;
  };
  // The cracked-plate data: the crack record of the task read first, then
  // the variants listed afresh with the last one taken.
  SpeedButtonDane.OnClick = [this](ui::Component*) {
    if (w_.Plik("RYP", sizeof(TRysaPlyty)).Istnieje())
      (void)CzytajRysyMiejsca(w_, "RYP", 1);  // a record the file does not hold leaves the data as they were
    (void)DaneUgiecPlyty(w_);  // the list is refilled whatever the answer
    WypelnijWarianty(false);
    if (CheckListBox.Items().Count() > 0) CheckListBox.SetChecked(CheckListBox.Items().Count() - 1, true);
    ButtonOK.SetEnabled(LiczbaZaznaczonych() > 0);
    FokusNaOK();
  };
  ButtonOK.OnKeyPress = [this](ui::Component*, ui::KeyChar& k) { KlawiszPrzyciskuOK(w_, k, kHasloNielin); };
  SpeedButtonHelp.OnClick = [this](ui::Component*) { PokazOpisHasla(w_.Sufler, 2, kHasloNielin); };
  SpeedButtonAnuluj.OnClick = [this](ui::Component*) { SetModalResult(ui::mrAbort); };
  ButtonOK.OnClick = [this](ui::Component*) { ButtonOKClick(); };
}

void TFormNielin::FokusNaOK() {
  if (ButtonOK.Enabled() && ButtonOK.Visible()) ButtonOK.SetFocus();
}

int TFormNielin::LiczbaZaznaczonych() const {
  int n = 0;
  for (int i = 0; i < CheckListBox.Items().Count(); ++i) n += CheckListBox.Checked(i) ? 1 : 0;
  return n;
}

bool TFormNielin::ZaznaczonyBazowy() const {
  const int B = std::min(CheckListBox.Items().Count(), static_cast<int>(w_.LiczbaBazowych()));
  for (int i = 0; i < B; ++i)
    if (CheckListBox.Checked(i)) return true;
  return false;
}

// The design or characteristic factors concern base variants of a task
// whose variants are not yet load cases of a run.
void TFormNielin::PokazGrupeBazowych() {
  const std::uint8_t rodzaj = w_.NaglowekZadania.RodzajObliczen;
  GroupBoxBazowe.SetVisible(rodzaj != 3 && rodzaj != 5 && ZaznaczonyBazowy());
}

void TFormNielin::WypelnijWarianty(bool zaznacz) {
  std::vector<TSchematObciazen> war;
  (void)CzytajPlik(w_, w_.Plik("WAR", sizeof(TSchematObciazen)), war);  // its message is shown
  const std::int32_t B = w_.LiczbaBazowych();
  CheckListBox.Items().Clear();
  for (std::size_t i = 0; i < war.size(); ++i) {
    const std::int32_t n = static_cast<std::int32_t>(i + 1);
    const std::string numer = n <= B ? std::to_string(n) : std::to_string(n) + "/" + std::to_string(n - B);
    CheckListBox.Items().Add(numer + "." + war[i].Nazwa.Tekst());
    CheckListBox.SetChecked(static_cast<int>(i), zaznacz && war[i].Rysy != 0);
  }
}

bool TFormNielin::ElementyNieliniowe() {
  const TNaglowekZadania& h = w_.NaglowekZadania;
  bool jest = false;
  auto pokaz = [&jest](ui::CheckBox& c) {
    c.SetChecked(true);
    c.SetVisible(true);
    jest = true;
  };
  // Cables: bars of kind 2 or 3 in bar models and in shells with bars.
  if (h.TypModelu < 7 || (h.TypModelu == 10 && !w_.ElementyPretowe.empty()))
    if (std::any_of(w_.ElementyPretowe.begin(), w_.ElementyPretowe.end(),
                    [](const TPret& p) { return p.RodzajPreta == 2 || p.RodzajPreta == 3; }))
      pokaz(CheckBoxCiegna);
  // Supports: a one-sided support type, or else the non-linear supports.
  std::vector<TTypPodpory> typy;
  const PlikZadania typ = w_.Plik("TYP", sizeof(TTypPodpory));
  if (typ.Istnieje()) (void)CzytajPlik(w_, typ, typy);  // its message is shown
  if (std::any_of(typy.begin(), typy.end(), [](const TTypPodpory& t) { return t.Rodzaj == TRodzajPodpory::PodatnaLamana; }) ||
      w_.Plik("NPD", 1).Istnieje())
    pokaz(CheckBoxPodpory);
  std::vector<TPodloze> tgr;
  const PlikZadania podloze = w_.Plik("TGR", sizeof(TPodloze));
  if (podloze.Istnieje()) (void)CzytajPlik(w_, podloze, tgr);  // its message is shown
  if (std::any_of(tgr.begin(), tgr.end(), [](const TPodloze& p) {
        return p.Jednostronne != 0 || p.Ograniczone != 0 || p.Wartosc80 > 0;
      }))
    pokaz(CheckBoxPodloze);
  if (h.LiczbaFiligranowych > 0) pokaz(CheckBoxPekaj);
  return jest;
}

void TFormNielin::FormActivate() {
  if (aktywowany_) return;
  aktywowany_ = true;
  Wyniki& w = w_;
  TStanRysunku& r = w.Rysunek;
  const TNaglowekZadania& h = w.NaglowekZadania;
  const std::uint8_t typ = h.TypModelu;
  if (w.Sufler.PokazSuflera) PokazOpisHasla(w.Sufler, 1, kHasloNielin);
  GroupBoxBazowe.SetCaption(" Dla wariantów bazowych (" + std::to_string(w.LiczbaBazowych()) + ") ");
  if (r.TrybZarysowania) {
    SetCaption("Ugięcia zarysowanej płyty");
    RadioButtonChar.SetChecked(true);
  } else if (r.TrybOsiadania) {
    SetCaption("Osiadanie na podłożu uwarstwionym");
    GroupBoxTyp.SetEnabled(false);
    RadioButtonWymiana.SetVisible(true);
    RadioButtonWymiana.SetChecked(true);
    GroupBoxElementy.SetVisible(false);
  } else if (r.TrybWyjatkowy) {
    SetCaption("Obliczenia dla obciążeń wyjątkowych");
    GroupBoxElementy.SetVisible(false);
    GroupBoxIteracje.SetVisible(false);
    RadioButtonZmiana.SetVisible(true);
  }
  EditIter.SetText("5");
  EditDok.SetText(FormatujLiczbe(w.Liczby, 0, r.TrybZarysowania ? 5 : 2) + "%");
  const bool nieliniowe = ElementyNieliniowe();
  RadioButtonRysy.SetVisible(false);
  RadioButtonWymiana.SetVisible(false);
  if (r.TrybZarysowania) {
    RadioButtonIIgi.SetVisible(false);
    RadioButtonNielin.SetVisible(false);
    RadioButtonRysy.SetVisible(true);
    RadioButtonRysy.SetChecked(true);
    GroupBoxElementy.SetVisible(false);
    SpeedButtonDane.SetVisible(true);
  } else if (r.TrybOsiadania) {
    // The settlement keeps "Wymiana podłoża" ticked, hidden, in the type
    // group it disabled: a second-order tick here would make the new task
    // of a frame or shell a second-order one instead of a settlement.
  } else if (h.RodzajObliczen != 0 || !nieliniowe) {
    if (TypDrugiegoRzedu(typ)) RadioButtonIIgi.SetChecked(true);
  } else {
    RadioButtonNielin.SetVisible(true);
    RadioButtonNielin.SetChecked(true);
  }
  if (!TypDrugiegoRzedu(typ) || w.ZelbetPlyt.DefiniowanieMiejsca) RadioButtonIIgi.SetVisible(false);
  if (h.RodzajObliczen == 3) {
    GroupBoxElementy.SetCaption(" Elementy usunięte ");
    GroupBoxElementy.SetVisible(true);
    LabelWarianty.SetCaption("Obciążenia");
  }
  WypelnijWarianty(true);
  const std::string temat = h.Temat.Tekst();
  const std::string nazwa = w.NazwaZadania;
  if (r.TrybWyjatkowy) {
    if (CheckListBox.Items().Count() > 0) CheckListBox.SetChecked(CheckListBox.Items().Count() - 1, true);
    EditOpis.SetText(temat + " (zmiana podpór)");
    EditZadanie.SetText(nazwa + "_ZP");
  } else if (r.TrybZarysowania) {
    std::string opis = temat + " (ugięcia zarysowanej płyty)";
    if (h.JezykOpisow == 1) {
      // The description goes into the task's language as on a print.
      r.Cel = CelRysunku::Eksport;
      opis = temat + " (" + PrzetlumaczOpis(w, true, "Ugięcia zarysowanej płyty", "") + ")";
    }
    EditOpis.SetText(opis);
    EditZadanie.SetText(nazwa + "_U");
  } else {
    std::string opis = temat;
    if (h.RodzajObliczen == 3) {
      if (opis.find("Teoria II-go rzędu") == std::string::npos) opis += " (Teoria II-go rzędu)";
      EditZadanie.SetText(nazwa + "_II");
    } else if (r.TrybOsiadania) {
      if (opis.find("Osiadanie") == std::string::npos) opis += " (Osiadanie na podłożu uwarstwionym)";
      EditZadanie.SetText(nazwa + "_Osiad");
    } else {
      if (opis.find("Nieliniowe") == std::string::npos) opis += " (Nieliniowe)";
      EditZadanie.SetText(nazwa + "_N");
    }
    EditOpis.SetText(opis);
  }
  // OK stays off while no variant is ticked: a task without load cases
  // cannot be computed.
  ButtonOK.SetEnabled(LiczbaZaznaczonych() > 0);
  PokazGrupeBazowych();
  EditOpis.SetFocus();
}

std::string TFormNielin::SciezkaNowego(const std::string& nazwa) const {
  if (nazwa.find('/') != std::string::npos) return nazwa;
  return (w_.Folder.empty() ? platform::GetCurrentFolder() : w_.Folder) + "/" + nazwa;
}

void TFormNielin::ButtonOKClick() {
  const int n = LiczbaZaznaczonych();
  if (n > 1 && Komunikat(w_, "PYTANIE", "Wybrano kilka wariantów (" + std::to_string(n) + ")", "Kontynuować?", "Nie",
                         "Tak"))
    return;
  // Blanks, points and commas of the name become "_"; a folder before it
  // stays as typed, so that a folder with a point in its name is found.
  std::string nazwa = EditZadanie.Text();
  const std::size_t od = nazwa.find_last_of('/');
  for (std::size_t i = od == std::string::npos ? 0 : od + 1; i < nazwa.size(); ++i)
    if (nazwa[i] == ' ' || nazwa[i] == '.' || nazwa[i] == ',') nazwa[i] = '_';
  EditZadanie.SetText(nazwa);
  // A task of that name (known by its sketch) is replaced only when the
  // user agrees, every file of its name going first.
  const std::string sciezka = SciezkaNowego(nazwa);
  if (platform::FileExists(sciezka + ".BMP")) {
    if (Komunikat(w_, "PYTANIE", "Takie zadanie już jest", "Podstawić na nowo?", "Nie", "Tak")) {
      EditZadanie.SetFocus();
      return;
    }
    const auto [folder, baza] = FolderINazwa(sciezka);
    for (const std::string& p : PlikiZadaniaONazwie(folder, baza))
      static_cast<void>(platform::RemoveFile(folder + "/" + p));  // a file left is overwritten by the copy
  }
  w_.Rysunek.BezZapisuNaglowka = true;
  SetModalResult(ui::mrOk);
}

DaneZadaniaPochodnego TFormNielin::Zadanie() const {
  DaneZadaniaPochodnego d;
  d.Nazwa = SciezkaNowego(EditZadanie.Text());
  d.Opis = EditOpis.Text();
  using enum RodzajObliczenZadania;
  d.Rodzaj = RadioButtonRysy.Checked()     ? PlytaZarysowana
             : RadioButtonIIgi.Checked()   ? DrugiRzad
             : RadioButtonZmiana.Checked() ? ObciazeniaWyjatkowe
                                           : StatykaNieliniowa;
  d.Iteracje = static_cast<std::uint8_t>(std::clamp(std::atoi(EditIter.Text().c_str()), 0, 255));
  d.Dokladnosc = TekstNaLiczbe(w_.Liczby, EditDok.Text());
  d.Obliczeniowe = RadioButtonObl.Checked();
  for (int i = 0; i < CheckListBox.Items().Count(); ++i)
    if (CheckListBox.Checked(i)) d.Warianty.push_back(i + 1);
  return d;
}

namespace {

const ui::FormRegistration kRejestracjaNielin{"Varnel6", "TFormNielin", [] {
  return ui::MakeSample<Wyniki>([](Wyniki& w) {
    w.NaglowekZadania.TypModelu = 4;
    auto f = std::make_unique<TFormNielin>(w, nullptr, nullptr);
    // Every control that a mode may show, shown, so that the layout checks
    // see them all.
    for (ui::Control* c : std::initializer_list<ui::Control*>{
             &f->RadioButtonNielin, &f->RadioButtonZmiana, &f->CheckBoxCiegna, &f->CheckBoxPodpory,
             &f->CheckBoxPodloze, &f->CheckBoxPekaj, &f->SpeedButtonDane, &f->SpeedButtonListaSk, &f->LabelEnter})
      c->SetVisible(true);
    return f;
  });
}};

}  // namespace

}  // namespace qd6::wyniki
