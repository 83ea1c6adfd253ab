// The task's note window and the note file.
#include "komunikaty/okno_notki.h"

#include <ctime>
#include <filesystem>
#include <fstream>
#include <utility>

#include "komunikaty/komunikat.h"
#include "common/rejestr.h"
#include "platform/kodowanie.h"
#include "platform/pliki.h"
#include "ui/clipboard.h"
#include "ui/opis_formularza.h"
#include "ui/rejestr_formularzy.h"

namespace qd6 {

namespace {

std::string DataICzas() {
  char bufor[32];
  const std::time_t t = std::time(nullptr);
  std::strftime(bufor, sizeof bufor, "%Y-%m-%d %H:%M", std::localtime(&t));
  return bufor;
}

std::string Polacz(const std::vector<std::string>& linie) {
  std::string t;
  for (std::size_t i = 0; i < linie.size(); ++i) t += (i ? "\r\n" : "") + linie[i];
  return t;
}

}  // namespace

std::string NaglowekNotki(const std::string& nazwaZadania) {
  return "Zadanie: " + nazwaZadania + "  (" + DataICzas() + ")";
}

bool UtworzNotke(const std::string& sciezka, const std::string& nazwaZadania) {
  if (platform::FileExists(sciezka)) return true;
  return ZapiszNotke(sciezka, {NaglowekNotki(nazwaZadania)});
}

std::vector<std::string> CzytajNotke(const std::string& sciezka) {
  std::vector<std::string> linie;
  std::ifstream plik(sciezka, std::ios::binary);
  std::string w;
  while (std::getline(plik, w)) {
    if (!w.empty() && w.back() == '\r') w.pop_back();
    linie.push_back(platform::Cp1250NaUtf8(w));
  }
  return linie;
}

bool ZapiszNotke(const std::string& sciezka, const std::vector<std::string>& linie) {
  // Written beside the note first: a failed write leaves the old note whole.
  const std::string tymczasowy = sciezka + ".$$$";
  {
    std::ofstream plik(tymczasowy, std::ios::binary | std::ios::trunc);
    for (const std::string& l : linie) plik << platform::Utf8NaCp1250(l) << "\r\n";
    plik.flush();
    if (!plik) {
      static_cast<void>(platform::RemoveFile(tymczasowy));  // clean-up after the failure reported below
      return false;
    }
  }
  std::error_code blad;
  std::filesystem::rename(tymczasowy, sciezka, blad);
  if (blad) static_cast<void>(platform::RemoveFile(tymczasowy));  // clean-up after the failure reported below
  return !blad;
}

TFormNotka::TFormNotka(std::string sciezka, std::string nazwaZadania,
                       std::function<bool(const std::string&)> pytaj)
    : Form("TFormNotka"), sciezka_(std::move(sciezka)), nazwa_(std::move(nazwaZadania)), pytaj_(std::move(pytaj)) {
  SetCaption("Notka");
  SetBorderStyle(ui::bsDialog);
  SetColor(KolorTlaOkien());
  RichEditNotka.ScrollBars = ui::ssBoth;
  // The font size of the note: "8", "10" or "12" of the setting, else 8.
  std::string rozmiar;
  CzytajTekstRejestru(std::string(KluczBazowy) + "\\MAIN", "Notka", rozmiar);
  RichEditNotka.GetFont().Size = rozmiar == "10" ? 10 : rozmiar == "12" ? 12 : 8;
  ButtonOK.SetCaption("OK");
  ButtonOK.SetHint("Zapisanie notki i zamknięcie okna");
  ButtonOK.OnClick = [this](ui::Component*) {
    Zapisz();
    SetModalResult(ui::mrOk);
  };
  SpeedButtonAnuluj.SetCaption("Anuluj");
  SpeedButtonAnuluj.SetHint("Zamknięcie okna bez zapisania notki");
  SpeedButtonAnuluj.OnClick = [this](ui::Component*) {
    if (RichEditNotka.Text() != wczytany_ && pytaj_ && pytaj_("Zapisać zmiany w notce?")) Zapisz();
    SetModalResult(ui::mrAbort);
  };
  SpeedButtonData.SetCaption("Dodaj datę");
  SpeedButtonData.OnClick = [this](ui::Component*) {
    std::vector<std::string> linie = RichEditNotka.Lines().Items();
    linie.push_back(DataICzas());
    RichEditNotka.SetText(Polacz(linie));
    RichEditNotka.SetFocus();
  };
  SpeedButtonSchowek.SetCaption("Do schowka");
  SpeedButtonSchowek.OnClick = [this](ui::Component*) { ui::GetClipboard().SetAsText(RichEditNotka.Text()); };
  // The note above its buttons; the note keeps the room of its text.
  ui::Describe(*this, {ui::Item(&RichEditNotka).Size(404, 248),
                       ui::Buttons{&ButtonOK, &SpeedButtonAnuluj, ui::Stretch(), &SpeedButtonData, &SpeedButtonSchowek}});
  Wczytaj();
  SetActiveControl(&RichEditNotka);
}

void TFormNotka::Wczytaj() {
  std::vector<std::string> linie = CzytajNotke(sciezka_);
  if (!platform::FileExists(sciezka_)) linie = {NaglowekNotki(nazwa_)};
  RichEditNotka.SetText(Polacz(linie));
  wczytany_ = RichEditNotka.Text();
}

void TFormNotka::Zapisz() {
  bladZapisu_.clear();
  if (!ZapiszNotke(sciezka_, RichEditNotka.Lines().Items())) bladZapisu_ = sciezka_;
  else wczytany_ = RichEditNotka.Text();
}

bool PokazNotke(const std::string& sciezka, const std::string& nazwaZadania,
                std::function<bool(const std::string&)> pytaj, ui::TPoint& miejsce, std::string& bladZapisu) {
  TFormNotka d(sciezka, nazwaZadania, std::move(pytaj));
  d.SetBounds(miejsce.X, miejsce.Y, d.Width(), d.Height());
  const bool ok = d.ShowModal() == ui::mrOk;
  miejsce = {d.Left(), d.Top()};
  bladZapisu = d.BladZapisu();
  return ok;
}

namespace {

// The note of a task that has none yet.
const ui::FormRegistration kRejestracjaNotki{"wspólne", "TFormNotka", [] {
  struct Pusty {};
  return ui::MakeSample<Pusty>(
      [](Pusty&) { return std::make_unique<TFormNotka>("", "", [](const std::string&) { return false; }); });
}};

}  // namespace

}  // namespace qd6
