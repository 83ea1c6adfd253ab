#include "komunikaty/komunikat_sufler.h"

#include <algorithm>
#include <fstream>
#include <iterator>

#include "komunikaty/komunikat.h"
#include "platform/kodowanie.h"
#include "ui/aplikacja.h"
#include "ui/opis_formularza.h"
#include "ui/rejestr_formularzy.h"

namespace qd6 {

std::string PlikOpisow(const StanSuflera& s) {
  std::string f = s.FolderProgramu;
  if (!f.empty() && f.back() != '/') f += '/';
  return f + s.NazwaPliku;
}

namespace {

// The lines of the description file in UTF-8; none when it is missing.
std::vector<std::string> LinieOpisow(const StanSuflera& s) {
  std::vector<std::string> out;
  std::ifstream in(PlikOpisow(s), std::ios::binary);
  if (!in) return out;
  std::string bajty((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::string linia;
  for (std::size_t i = 0; i < bajty.size(); ++i) {
    char c = bajty[i];
    if (c == '\r' || c == '\n') {
      out.push_back(platform::Cp1250NaUtf8(linia));
      linia.clear();
      if (c == '\r' && i + 1 < bajty.size() && bajty[i + 1] == '\n') ++i;
    } else {
      linia += c;
    }
  }
  if (!linia.empty()) out.push_back(platform::Cp1250NaUtf8(linia));
  return out;
}

bool Znacznik(const std::string& l) { return !l.empty() && (l[0] == '#' || l[0] == '$'); }

}  // namespace

void WypelnijFlagiPorad(StanSuflera& s, bool pokazuj) {
  s.FlagiPorad.clear();
  for (const std::string& l : LinieOpisow(s))
    if (!l.empty() && l[0] == '#') s.FlagiPorad.push_back(pokazuj ? 1 : 0);
}

void PrzekazKlawiszOK(const StanSuflera& s, ui::KeyChar& klawisz, const std::function<void()>& porada) {
  if (klawisz == ui::VK_BACK) {
    if (porada) porada();
    klawisz = 0;
    return;
  }
  if (s.ButtonZamknijKeyPress) s.ButtonZamknijKeyPress(klawisz);
}

void PokazOpisHasla(StanSuflera& s, std::uint8_t tryb, const std::string& haslo) {
  const char d = tryb == 0 ? '$' : '#';
  std::vector<std::string> linie = LinieOpisow(s);
  std::size_t i = 0;  // the keyword lines counted up to the one found
  std::size_t znaleziona = linie.size();
  for (std::size_t k = 0; k < linie.size(); ++k) {
    if (linie[k].empty() || linie[k][0] != d) continue;
    ++i;
    if (linie[k] == std::string(1, d) + haslo) {
      znaleziona = k;
      break;
    }
  }
  if (znaleziona == linie.size()) {
    if (tryb == 2) PokazKomunikat({KomunikatUwaga, "Nie ma opisu hasła:", haslo});
    return;
  }
  bool flaga = i >= 1 && i <= s.FlagiPorad.size();
  if (tryb == 1 && (!flaga || s.FlagiPorad[i - 1] == 0)) return;

  std::vector<std::string> opis;
  for (std::size_t k = znaleziona + 1; k < linie.size() && !Znacznik(linie[k]); ++k) opis.push_back(linie[k]);

  const bool bezWezlow = s.ModelBezWezlow && s.ModelBezWezlow();
  TFormHelp f(s);
  f.SetCaption((tryb == 1 ? "Sufler: " : "Porada: ") + haslo);
  f.CheckBoxNie.SetVisible(tryb == 1 || (tryb == 0 && bezWezlow));
  f.Label1.SetVisible(f.CheckBoxNie.Visible());
  f.SetLeft(s.PolozenieDialogu.X);
  f.SetTop(s.PolozenieDialogu.Y + 100);
  f.Wypelnij(opis);
  int wynik = f.ShowModal();
  // The flags may have been cleared as a whole by "Nie".
  const bool jestFlaga = flaga && i <= s.FlagiPorad.size();
  // The prompter shows a keyword once, however its window was closed: a
  // dialog activated again by the window's closing would otherwise show it
  // again and again.
  if (tryb == 1 && jestFlaga) s.FlagiPorad[i - 1] = 0;
  if (wynik != ui::mrOk) return;
  if (bezWezlow) {
    if (s.PoZamknieciuBezWezlow) s.PoZamknieciuBezWezlow(haslo, f.CheckBoxNie.Checked());
    return;
  }
  if (tryb == 2 && jestFlaga) s.FlagiPorad[i - 1] = 0;
}

TFormHelp::TFormHelp(StanSuflera& s) : Form("TFormHelp"), s_(s) {
  SetBorderStyle(ui::bsDialog);
  ListBoxHelp.SetColor(ui::clInfoBk);
  ListBoxHelp.ItemHeight = 20;
  ListBoxHelp.GetFont().Size = 10;
  Panel1.BevelOuter = ui::bvNone;
  SpeedButtonDruk.SetCaption("Drukuj");
  SpeedButtonDruk.SetHint("Drukowanie pokazywanego opisu");
  SpeedButtonDruk.SetShowHint(true);
  ButtonOk.SetCaption("Zamknij");
  ButtonOk.SetHint("Zamykanie okna");
  ButtonOk.SetShowHint(true);
  CheckBoxNie.SetCaption("Nie");
  CheckBoxNie.SetHint("Wyłączanie pokazywania opisów");
  CheckBoxNie.SetShowHint(true);
  Label1.SetCaption("pokazuj");
  OnActivate = [this](ui::Component*) { FormActivate(); };
  ButtonOk.OnClick = [this](ui::Component*) { ButtonOkClick(); };
  ButtonOk.OnKeyPress = [this](ui::Component*, ui::KeyChar& k) { ButtonOkKeyPress(k); };
  SpeedButtonDruk.OnClick = [this](ui::Component*) { SpeedButtonDrukClick(); };
  CheckBoxNie.OnClick = [this](ui::Component*) { CheckBoxNieClick(); };
  Wypelnij({});
}

void TFormHelp::Wypelnij(const std::vector<std::string>& linie) {
  ListBoxHelp.Items().Clear();
  for (const std::string& l : linie)
    if (!l.empty()) ListBoxHelp.Items().Add(l);
  ui::Backend& b = ui::App().GetBackend();
  int szer = 0;
  for (const std::string& l : ListBoxHelp.Items()) szer = std::max(szer, b.TextExtent(ListBoxHelp.GetFont(), l).cx);
  int listaW = szer + 30;
  int wiersz = b.TextExtent(ListBoxHelp.GetFont(), "1").cy;
  int n = std::clamp(ListBoxHelp.Items().Count(), 6, 20);
  // The panel's buttons laid out by their captions: "Drukuj" at the top,
  // "Nie" and "pokazuj" reading "Nie pokazuj" under it, "Zamknij" at the
  // foot; the panel at least 90 pixels wide.
  const ui::Column przyciski{ui::Fill(SpeedButtonDruk), ui::Row{&CheckBoxNie, &Label1}.Gap(0), ui::Stretch(),
                             ui::Fill(ButtonOk)};
  const int panelW = std::max(90, ui::Measure(przyciski).cx + 16), panelTop = 8;
  int panelH = wiersz * n + 3;
  ListBoxHelp.SetBounds(0, 0, listaW, panelH + 2 * panelTop);
  Bevel1.SetBounds(listaW + 5, panelTop - 2, panelW + 4, panelH + 4);
  Panel1.SetBounds(listaW + 15, panelTop, panelW, panelH);
  ui::Arrange(przyciski, ui::Rect(8, 4, panelW - 8, panelH - 5));
  SetClientSize(listaW + 15 + panelW + 11, panelH + 2 * panelTop);
}

void TFormHelp::FormActivate() {
  SpeedButtonDruk.SetEnabled(static_cast<bool>(s_.DrukujOpis));
  ButtonOk.SetFocus();
}

void TFormHelp::ButtonOkClick() {
  s_.PokazSuflera = !CheckBoxNie.Checked();
  SetModalResult(ui::mrOk);
}

void TFormHelp::ButtonOkKeyPress(ui::KeyChar& klawisz) {
  if (s_.ButtonZamknijKeyPress) s_.ButtonZamknijKeyPress(klawisz);
}

void TFormHelp::CheckBoxNieClick() {
  auto& s = s_;
  if (!s.SuflerWylaczony) return;
  // Every click, ticking or unticking, switches the prompter off; "Zamknij"
  // ticks it again when "Nie" is left unticked.
  s.PokazSuflera = false;
  std::fill(s.FlagiPorad.begin(), s.FlagiPorad.end(), std::uint8_t{0});
  s.SuflerWylaczony();
  ButtonOk.SetFocus();
}

void TFormHelp::SpeedButtonDrukClick() {
  // One print a window: the button goes once the description is printed.
  if (s_.DrukujOpis && s_.DrukujOpis(Caption(), ListBoxHelp.Items().Items())) SpeedButtonDruk.SetEnabled(false);
  ButtonOk.SetFocus();
}

}  // namespace qd6

namespace qd6 {
namespace {

// The automatic prompter's window with "Nie pokazuj" and a hint of three
// lines (its list six lines high).
const ui::FormRegistration kRejestracjaOknaPorady{"wspólne", "TFormHelp/sufler", [] {
  return ui::MakeSample<StanSuflera>([](StanSuflera& s) {
    auto f = std::make_unique<TFormHelp>(s);
    f->SetCaption("Sufler: Ciężar własny");
    f->Wypelnij({"Ciężar własny elementów modelu działa w kierunku wersora grawitacji.",
                 "Domyślnie jest to kierunek osi Z, zwrot ujemny.", "Obrót wokół osi zmienia kierunek wersora."});
    return f;
  });
}};

}  // namespace
}  // namespace qd6
