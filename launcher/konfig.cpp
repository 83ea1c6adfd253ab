// The launcher's settings dialog and the task note.
#include <algorithm>
#include <ctime>

#include "komunikaty/komunikat.h"
#include "komunikaty/okno_notki.h"
#include "common/rejestr.h"
#include "launcher/vyr.h"
#include "ui/opis_formularza.h"
#include "ui/rejestr_formularzy.h"
#include "platform/kodowanie.h"
#include "platform/pliki.h"
#include "ui/aplikacja.h"
#include "ui/printer.h"

namespace qd6::vyr {

namespace {
const std::string kVuroda = std::string(KluczBazowy) + "\\VURODA";
const std::string kClose = std::string(KluczBazowy) + "\\CLOSE";
const char* const kPlikiSkal[3] = {PlikKolory, PlikKolo20, PlikKoloZbr};

bool Flaga(const std::string& klucz, const char* nazwa) {
  bool v = false;
  return CzytajFlageRejestru(klucz, nazwa, v) && v;
}
ui::Color Kolor(const KolorRGB& k) { return ui::RGB(k.R, k.G, k.B); }

// A colour component as typed: a whole number cut to 0..255.
std::string Skladowa(const std::string& t) {
  const int v = std::clamp(std::atoi(t.c_str()), 0, 255);
  return std::to_string(v);
}
}  // namespace

TFormKonfig::TFormKonfig(std::string folderProgramu) : Form("TFormKonfig"), folderProgramu_(std::move(folderProgramu)) {
  SetCaption("Konfiguracja");
  SetBorderStyle(ui::bsDialog);
  SetColor(KolorTlaOkien());
  TabSheetOgolne.SetCaption("Ustawienia");
  TabSheetKolory.SetCaption("Skale kolorów");
  LabelPak.SetCaption("Archiwizator: program, parametry, rozszerzenie");
  LabelUnPak.SetCaption("Rozpakowanie: program, parametry");
  RadioGroupKolor.SetCaption("Kolor okien");
  RadioGroupKolor.Items().Add("Standardowy");
  RadioGroupKolor.Items().Add("Własny (R, G, B)");
  CheckBoxZamknij.SetCaption("Pytaj przed zamknięciem modułu DANE");
  CheckBoxKopia.SetCaption("Proponuj zapis kopii zadania");
  CheckBoxArchiw.SetCaption("Proponuj archiwizację zadania");
  CheckBoxKropka.SetCaption("Kropka dziesiętna");
  LabelKroki.SetCaption("Liczba kroków cofania");
  LabelAutoPak.SetCaption("Autozapis co kroków");
  RadioGroupSkala.SetCaption("Skala");
  for (const char* s : {"Kolory.map", "Kolo20.map", "KoloZbr.map"}) RadioGroupSkala.Items().Add(s);
  RadioGroupSkala.SetItemIndex(0);
  ButtonDomyslne.SetCaption("Kolory domyślne");
  ButtonOK.SetCaption("OK");
  ButtonAnuluj.SetCaption("Anuluj");
  ButtonAnuluj.SetModalResult(ui::mrCancel);
  // The settings page: the archiver's and the unpacker's program,
  // parameters and extension, the window colour with its components, the
  // closing questions and the undo steps; the scales page: the scale, its
  // defaults and the scale's 20 colour cells (14 pixels each).
  ui::Describe(*this, {ui::Tabs(PageControl1,
                                {{&TabSheetOgolne,
                                  ui::Column{&LabelPak,
                                             ui::Row{ui::Chars(EditSciezkaPak, 34), ui::Chars(EditParamPak, 16),
                                                     ui::Chars(EditExtPak, 12)},
                                             &LabelUnPak,
                                             ui::Row{ui::Chars(EditSciezkaUnPak, 34), ui::Chars(EditParamUnPak, 16)},
                                             ui::Row{&RadioGroupKolor, ui::Chars(EditRed, 5), ui::Chars(EditGreen, 5),
                                                     ui::Chars(EditBlue, 5)},
                                             &CheckBoxZamknij, &CheckBoxKopia, &CheckBoxArchiw, &CheckBoxKropka,
                                             ui::Row{&LabelKroki, ui::Chars(EditKroki, 5), &LabelAutoPak,
                                                     ui::Chars(EditAutoPak, 5)}}},
                                 {&TabSheetKolory, ui::Row{ui::Column{&RadioGroupSkala, &ButtonDomyslne},
                                                           ui::Fixed(PaintBoxSkala, 40, 280)}}}),
                       ui::Buttons{&ButtonOK, &ButtonAnuluj}});
  // The values in force.
  EditSciezkaPak.SetText(TekstUstawienia(kVuroda, "SciezkaPak"));
  EditParamPak.SetText(TekstUstawienia(kVuroda, "ParamPak"));
  EditExtPak.SetText(TekstUstawienia(kVuroda, "ExtPak"));
  EditSciezkaUnPak.SetText(TekstUstawienia(kVuroda, "SciezkaUnPak"));
  EditParamUnPak.SetText(TekstUstawienia(kVuroda, "ParamUnPak"));
  RadioGroupKolor.SetItemIndex(TekstUstawienia(kVuroda, "Kolor") == "2" ? 1 : 0);
  EditRed.SetText(TekstUstawienia(kVuroda, "Red", "250"));
  EditGreen.SetText(TekstUstawienia(kVuroda, "Green", "250"));
  EditBlue.SetText(TekstUstawienia(kVuroda, "Blue", "250"));
  CheckBoxZamknij.SetChecked(Flaga(kClose, "Zamknij"));
  CheckBoxKopia.SetChecked(Flaga(kClose, "Kopia"));
  CheckBoxArchiw.SetChecked(Flaga(kClose, "Archiw"));
  CheckBoxKropka.SetChecked(Flaga(kClose, "Kropka"));
  EditKroki.SetText(TekstUstawienia(kClose, "Kroki", "10"));
  EditAutoPak.SetText(TekstUstawienia(kClose, "AutoPak", "1"));
  // The scales: the files of the program folder, the built-in scale where a
  // file is missing or damaged (the file itself is left as it is).
  for (int i = 0; i < 3; ++i) {
    Skale[i] = SkalaWbudowana();
    static_cast<void>(CzytajPlikSkali(folderProgramu_ + kPlikiSkal[i], Skale[i]));  // a missing or short file keeps the built-in scale
  }
  RadioGroupSkala.OnClick = [this](ui::Component*) { PaintBoxSkala.Invalidate(); };
  PaintBoxSkala.OnPaint = [this](ui::Component*) { PaintBoxSkalaPaint(); };
  PaintBoxSkala.OnMouseDown = [this](ui::Component*, ui::MouseButton, ui::ShiftState, int x, int y) {
    PaintBoxSkalaMouseDown(x, y);
  };
  ButtonDomyslne.OnClick = [this](ui::Component*) { ButtonDomyslneClick(); };
  ButtonOK.OnClick = [this](ui::Component*) { ButtonOKClick(); };
}

void TFormKonfig::PaintBoxSkalaPaint() {
  ui::Canvas& c = PaintBoxSkala.Canvas();
  const SkalaKolorow& s = Skale[std::max(0, RadioGroupSkala.ItemIndex())];
  const int h = PaintBoxSkala.Height() / 20;
  // Slot 20 (the highest values) at the top.
  for (int k = 20; k >= 1; --k) {
    c.Brush.Style = ui::bsSolid;
    c.Brush.Color = Kolor(s[static_cast<std::size_t>(k)]);
    const int y = (20 - k) * h;
    c.FillRect({0, y, PaintBoxSkala.Width(), y + h});
  }
}

void TFormKonfig::PaintBoxSkalaMouseDown(int, int y) {
  const int h = std::max(1, PaintBoxSkala.Height() / 20);
  const int k = 20 - std::clamp(y / h, 0, 19);
  SkalaKolorow& s = Skale[std::max(0, RadioGroupSkala.ItemIndex())];
  ColorDialog1.Color = Kolor(s[static_cast<std::size_t>(k)]);
  if (!ColorDialog1.Execute()) return;
  const ui::Color c = ColorDialog1.Color;
  s[static_cast<std::size_t>(k)] = {static_cast<std::uint8_t>(c & 0xFF), static_cast<std::uint8_t>((c >> 8) & 0xFF),
                                    static_cast<std::uint8_t>((c >> 16) & 0xFF)};
  PaintBoxSkala.Invalidate();
}

void TFormKonfig::ButtonDomyslneClick() {
  for (int i = 0; i < 3; ++i) {
    Skale[i] = SkalaWbudowana();
    if (!ZapiszPlikSkali(folderProgramu_ + kPlikiSkal[i], Skale[i]))
      PokazKomunikat({KomunikatBlad, "Nie można zapisać pliku", folderProgramu_ + kPlikiSkal[i]});
  }
  PaintBoxSkala.Invalidate();
}

void TFormKonfig::ButtonOKClick() {
  static_cast<void>(ZapiszTekstRejestru(kVuroda, "SciezkaPak", EditSciezkaPak.Text()));  // a setting: a failed write keeps the stored one
  static_cast<void>(ZapiszTekstRejestru(kVuroda, "ParamPak", EditParamPak.Text()));  // a setting: a failed write keeps the stored one
  static_cast<void>(ZapiszTekstRejestru(kVuroda, "ExtPak", EditExtPak.Text()));  // a setting: a failed write keeps the stored one
  static_cast<void>(ZapiszTekstRejestru(kVuroda, "SciezkaUnPak", EditSciezkaUnPak.Text()));  // a setting: a failed write keeps the stored one
  static_cast<void>(ZapiszTekstRejestru(kVuroda, "ParamUnPak", EditParamUnPak.Text()));  // a setting: a failed write keeps the stored one
  static_cast<void>(ZapiszTekstRejestru(kVuroda, "Kolor", RadioGroupKolor.ItemIndex() == 1 ? "2" : "1"));  // a setting: a failed write keeps the stored one
  static_cast<void>(ZapiszTekstRejestru(kVuroda, "Red", Skladowa(EditRed.Text())));  // a setting: a failed write keeps the stored one
  static_cast<void>(ZapiszTekstRejestru(kVuroda, "Green", Skladowa(EditGreen.Text())));  // a setting: a failed write keeps the stored one
  static_cast<void>(ZapiszTekstRejestru(kVuroda, "Blue", Skladowa(EditBlue.Text())));  // a setting: a failed write keeps the stored one
  static_cast<void>(ZapiszFlageRejestru(kClose, "Zamknij", CheckBoxZamknij.Checked()));  // a setting: a failed write keeps the stored one
  static_cast<void>(ZapiszFlageRejestru(kClose, "Kopia", CheckBoxKopia.Checked()));  // a setting: a failed write keeps the stored one
  static_cast<void>(ZapiszFlageRejestru(kClose, "Archiw", CheckBoxArchiw.Checked()));  // a setting: a failed write keeps the stored one
  static_cast<void>(ZapiszFlageRejestru(kClose, "Kropka", CheckBoxKropka.Checked()));  // a setting: a failed write keeps the stored one
  const int kroki = std::atoi(EditKroki.Text().c_str());
  static_cast<void>(ZapiszTekstRejestru(kClose, "Kroki", std::to_string(kroki > 0 ? kroki : 10)));  // a setting: a failed write keeps the stored one
  static_cast<void>(ZapiszTekstRejestru(kClose, "AutoPak", std::to_string(std::max(0, std::atoi(EditAutoPak.Text().c_str())))));  // a setting: a failed write keeps the stored one
  for (int i = 0; i < 3; ++i) {
    SkalaKolorow w = SkalaWbudowana();
    const bool jest = CzytajPlikSkali(folderProgramu_ + kPlikiSkal[i], w);
    // A scale is written when it differs from what the programs read now.
    if ((jest && w == Skale[i]) || (!jest && Skale[i] == SkalaWbudowana())) continue;
    if (!ZapiszPlikSkali(folderProgramu_ + kPlikiSkal[i], Skale[i]))
      PokazKomunikat({KomunikatBlad, "Nie można zapisać pliku", folderProgramu_ + kPlikiSkal[i]});
  }
  SetModalResult(ui::mrOk);
}

// ------------------------------------------------------------------- note --

TFormNotka::TFormNotka(std::string plik) : Form("TFormNotka"), plik_(std::move(plik)) {
  SetCaption("Notka");
  SetBorderStyle(ui::bsDialog);
  SetColor(KolorTlaOkien());
  RichEditNotka.ScrollBars = ui::ssVertical;
  const std::pair<ui::Button*, const char*> b[] = {
      {&ButtonData, "Data"}, {&ButtonDrukuj, "Drukuj"}, {&ButtonOK, "OK"}, {&ButtonAnuluj, "Anuluj"}};
  for (const auto& [p, t] : b) p->SetCaption(t);
  ui::Describe(*this, {ui::Item(&RichEditNotka).Chars(64).Lines(18).Fill().Grow(),
                       ui::Row{&ButtonData, &ButtonDrukuj, &ButtonOK, &ButtonAnuluj}.Gap(25)});
  ButtonAnuluj.SetModalResult(ui::mrCancel);
  wczytany_ = CzytajTekstNotki(plik_);
  RichEditNotka.SetText(ui::Strings(wczytany_.Linie).Text());
  ButtonData.OnClick = [this](ui::Component*) { ButtonDataClick(); };
  ButtonDrukuj.OnClick = [this](ui::Component*) { ButtonDrukujClick(); };
  ButtonOK.OnClick = [this](ui::Component*) { ButtonOKClick(); };
}

void TFormNotka::ButtonDataClick() {
  const std::time_t t = std::time(nullptr);
  char b[32];
  std::strftime(b, sizeof b, "%Y-%m-%d", std::localtime(&t));
  RichEditNotka.Lines().Add(b);
  RichEditNotka.SetText(RichEditNotka.Lines().Text());
}

void TFormNotka::ButtonOKClick() {
  const std::vector<std::string> linie = RichEditNotka.Lines().Items();
  // A note closed unchanged is not rewritten: it stays byte for byte as it
  // was (its line ends, a last line without one, whatever the edit would
  // make of its bytes). A changed one is written with its line ends.
  if (linie == wczytany_.Linie && wczytany_.Istnieje) {
    SetModalResult(ui::mrOk);
    return;
  }
  if (!ZapiszNotke(plik_, linie, wczytany_)) {
    PokazKomunikat({KomunikatBlad, "Nie można zapisać pliku", plik_});
    return;
  }
  SetModalResult(ui::mrOk);
}

void TFormNotka::ButtonDrukujClick() {
  ui::Printer& p = ui::GetPrinter();
  p.Title = "Notka";
  if (!p.BeginDoc()) {
    PokazKomunikat({KomunikatBlad, "Nie można drukować", p.OutputFileName()});
    return;
  }
  ui::ImageCanvas& c = p.Canvas();
  c.Font.Name = "Arial";
  c.Font.Size = 10;
  c.Font.Color = ui::clBlack;
  const int mm = p.PageWidth() / 210;
  int y = 20 * mm;
  for (const auto& l : RichEditNotka.Lines()) {
    if (y > p.PageHeight() - 20 * mm) {
      p.NewPage();
      y = 20 * mm;
    }
    c.TextOut(25 * mm, y, l);
    y += c.TextHeight("Ag") + mm;
  }
  if (!p.EndDoc()) PokazKomunikat({KomunikatBlad, "Nie można drukować", p.OutputFileName()});
}

namespace {

// The configuration with the built-in scales and the note of a task that
// has none yet.
struct ProbkaKonfiguracji : ui::FormSample {
  TFormKonfig form{"/nieistniejacy/"};
  ui::Form& Get() override { return form; }
};
struct ProbkaNotki : ui::FormSample {
  TFormNotka form{"/nieistniejacy/Zadanie.TXT"};
  ui::Form& Get() override { return form; }
};
const ui::FormRegistration kRejestracjaKonfiguracji{
    "Vyr6", "TFormKonfig", [] { return std::unique_ptr<ui::FormSample>(std::make_unique<ProbkaKonfiguracji>()); }};
const ui::FormRegistration kRejestracjaNotki{
    "Vyr6", "TFormNotka", [] { return std::unique_ptr<ui::FormSample>(std::make_unique<ProbkaNotki>()); }};

}  // namespace

}  // namespace qd6::vyr
