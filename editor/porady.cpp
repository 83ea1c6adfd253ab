#include "editor/porady.h"

#include <algorithm>
#include <filesystem>
#include <utility>

#include "common/komunikat_sufler.h"
#include "common/rejestr.h"
#include "editor/edytor.h"
#include "ui/aplikacja.h"

namespace qd6::edytor {

namespace {

std::function<void(bool)>& Powiadomienie() {
  static std::function<void(bool)> f;
  return f;
}

// The start hints of the model families and the family settings that,
// once true, keep them from showing again.
struct HasloRodziny {
  const char* haslo;
  const char* klucz;
  const char* nazwa;
};
constexpr HasloRodziny kRodziny[] = {
    {"Kratownica płaska", "BEAM", "Krata2D"},
    {"Kratownica przestrzenna", "BEAM", "Krata3D"},
    {"Belka prosta", "BEAM", "Belka"},
    {"Rama płaska", "BEAM", "Rama2D"},
    {"Ruszt", "BEAM", "Ruszt"},
    {"Rama przestrzenna", "BEAM", "Rama3D"},
    {"Tarcza", "PLANE", "Tarcza"},
    {"Płyta", "PLATE", "Plyta"},
    {"Obiekt3D", "SHELL", "Powloka"},
};

std::function<ui::TPoint()>& Miejsce() {
  static std::function<ui::TPoint()> f;
  return f;
}

}  // namespace

void MiejscePorad(std::function<ui::TPoint()> f) { Miejsce() = std::move(f); }

bool PrzygotujPorady(const std::string& folderProgramu, bool pokazuj) {
  StanSuflera& s = qd6::Sufler();
  s.FolderProgramu = folderProgramu;
  s.NazwaPliku = PlikPorad;
  s.PokazSuflera = pokazuj;
  s.ModelBezWezlow = [] { return StanEdytora().Naglowek().LiczbaWezlow <= 0; };
  s.PoZamknieciuBezWezlow = [](const std::string& haslo, bool nie) {
    if (!nie) return;
    for (const HasloRodziny& r : kRodziny)
      if (haslo == r.haslo) ZapiszFlageRejestru(std::string(KluczBazowy) + "\\" + r.klucz, r.nazwa, true);
  };
  s.SuflerWylaczony = [] {
    if (Powiadomienie()) Powiadomienie()(false);
  };
  std::error_code blad;
  if (!std::filesystem::is_regular_file(PlikOpisow(), blad)) {
    s.FlagiPorad.clear();
    return false;
  }
  WypelnijFlagiPorad(pokazuj);
  return true;
}

void PoZmianieSuflera(std::function<void(bool)> f) { Powiadomienie() = std::move(f); }

bool SuflerWlaczony() { return qd6::Sufler().PokazSuflera; }

void UstawSuflera(bool wlaczony) {
  StanSuflera& s = qd6::Sufler();
  s.PokazSuflera = wlaczony;
  std::fill(s.FlagiPorad.begin(), s.FlagiPorad.end(), static_cast<std::uint8_t>(wlaczony ? 1 : 0));
  if (Powiadomienie()) Powiadomienie()(wlaczony);
}

void PokazPorade(int tryb, const std::string& haslo) {
  // Without the hint file the hints are simply unavailable.
  std::error_code blad;
  if (!std::filesystem::is_regular_file(PlikOpisow(), blad)) return;
  if (Miejsce()) qd6::Sufler().PolozenieDialogu = Miejsce()();
  StanSuflera& s = qd6::Sufler();
  const bool przed = s.PokazSuflera;
  const bool zNie = tryb == 1 || (tryb == 0 && s.ModelBezWezlow && s.ModelBezWezlow());
  PokazOpisHasla(static_cast<std::uint8_t>(tryb), haslo);
  // "Zamknij" sets the prompter to the opposite of "Nie" (after "Nie" was
  // clicked, perhaps twice). A hint without "Nie pokazuj" leaves the
  // prompter as it was: reading a hint on request does not switch it on.
  if (!zNie) s.PokazSuflera = przed;
  if (Powiadomienie()) Powiadomienie()(s.PokazSuflera);
}

void PoradaStartowa(const std::string& haslo) {
  for (const HasloRodziny& r : kRodziny) {
    if (haslo != r.haslo) continue;
    bool widziana = false;
    CzytajFlageRejestru(std::string(KluczBazowy) + "\\" + r.klucz, r.nazwa, widziana);
    if (!widziana) PokazPorade(0, haslo);
    return;
  }
}

void Sufler(const std::string& haslo) {
  if (SuflerWlaczony()) PokazPorade(1, haslo);
}

bool PodpowiedzOtwarta() {
  for (const ui::Form* f : ui::App().ModalForms())
    if (std::string(f->ClassName()) == "TFormHelp") return true;
  return false;
}

void PodlaczPorade(ui::SpeedButton& pomoc, ui::WinControl& ok, const std::string& haslo) {
  pomoc.OnClick = [&ok, haslo](ui::Component*) {
    PokazPorade(2, haslo);
    ok.SetFocus();
  };
}

void OtwarcieDialogu(ui::Form& f, const std::string& sufler, ui::WinControl& ok, ui::WinControl& pole) {
  f.OnActivate = [sufler, &ok, &pole, raz = false](ui::Component*) mutable {
    if (raz) return;
    raz = true;
    if (!sufler.empty()) Sufler(sufler);
    bool naOK = false;
    CzytajFlageRejestru(std::string(KluczBazowy) + "\\CLOSE", "HotKey", naOK);
    if (naOK && ok.Enabled()) ok.SetFocus();
    else pole.SetFocus();
  };
}

void PoradaDialogu(ui::Form& f, ui::SpeedButton& pomoc, ui::WinControl& ok, const std::string& porada,
                   const std::string& sufler, int x, int y) {
  pomoc.SetBounds(x, y, 25, 25);
  pomoc.SetCaption("?");
  pomoc.SetHint("Porada");
  PodlaczPorade(pomoc, ok, porada);
  auto dotad = std::move(f.OnActivate);
  f.OnActivate = [sufler, dotad = std::move(dotad), raz = false](ui::Component* c) mutable {
    if (!raz) {
      raz = true;
      if (!sufler.empty()) Sufler(sufler);
    }
    if (dotad) dotad(c);
  };
}

}  // namespace qd6::edytor
