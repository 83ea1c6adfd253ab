#include "editor/porady.h"

#include <algorithm>
#include <filesystem>
#include <utility>

#include "komunikaty/komunikat_sufler.h"
#include "common/rejestr.h"
#include "editor/edytor.h"
#include "ui/aplikacja.h"

namespace qd6::edytor {

namespace {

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

}  // namespace

void MiejscePorad(Edytor& e, std::function<ui::TPoint()> f) { e.MiejscePorad = std::move(f); }

bool PrzygotujPorady(Edytor& e, const std::string& folderProgramu, bool pokazuj) {
  StanSuflera& s = e.Sufler;
  s.FolderProgramu = folderProgramu;
  s.NazwaPliku = PlikPorad;
  s.PokazSuflera = pokazuj;
  s.PoZamknieciuBezWezlow = [](const std::string& haslo, bool nie) {
    if (!nie) return;
    for (const HasloRodziny& r : kRodziny)
      if (haslo == r.haslo) static_cast<void>(ZapiszFlageRejestru(std::string(KluczBazowy) + "\\" + r.klucz, r.nazwa, true));  // a setting: a failed write keeps the stored one
  };
  std::error_code blad;
  if (!std::filesystem::is_regular_file(PlikOpisow(s), blad)) {
    s.FlagiPorad.clear();
    return false;
  }
  WypelnijFlagiPorad(s, pokazuj);
  return true;
}

void PoZmianieSuflera(Edytor& e, std::function<void(bool)> f) { e.PoZmianieSuflera = std::move(f); }

bool SuflerWlaczony(const Edytor& e) { return e.Sufler.PokazSuflera; }

void UstawSuflera(const Edytor& e, bool wlaczony) {
  StanSuflera& s = e.Sufler;
  s.PokazSuflera = wlaczony;
  std::fill(s.FlagiPorad.begin(), s.FlagiPorad.end(), static_cast<std::uint8_t>(wlaczony ? 1 : 0));
  if (e.PoZmianieSuflera) e.PoZmianieSuflera(wlaczony);
}

void PokazPorade(const Edytor& e, int tryb, const std::string& haslo) {
  // Without the hint file the hints are simply unavailable.
  std::error_code blad;
  StanSuflera& s = e.Sufler;
  if (!std::filesystem::is_regular_file(PlikOpisow(s), blad)) return;
  if (e.MiejscePorad) s.PolozenieDialogu = e.MiejscePorad();
  // The hint window asks about the model of the state it is shown for and
  // reports "Nie" to it; the hooks are unbound when the window has closed.
  s.ModelBezWezlow = [&e] { return e.Naglowek().LiczbaWezlow <= 0; };
  s.SuflerWylaczony = [&e] {
    if (e.PoZmianieSuflera) e.PoZmianieSuflera(false);
  };
  const bool przed = s.PokazSuflera;
  const bool zNie = tryb == 1 || (tryb == 0 && s.ModelBezWezlow && s.ModelBezWezlow());
  PokazOpisHasla(s, static_cast<std::uint8_t>(tryb), haslo);
  s.ModelBezWezlow = nullptr;
  s.SuflerWylaczony = nullptr;
  // "Zamknij" sets the prompter to the opposite of "Nie" (after "Nie" was
  // clicked, perhaps twice). A hint without "Nie pokazuj" leaves the
  // prompter as it was: reading a hint on request does not switch it on.
  if (!zNie) s.PokazSuflera = przed;
  if (e.PoZmianieSuflera) e.PoZmianieSuflera(s.PokazSuflera);
}

void PoradaStartowa(const Edytor& e, const std::string& haslo) {
  for (const HasloRodziny& r : kRodziny) {
    if (haslo != r.haslo) continue;
    bool widziana = false;
    CzytajFlageRejestru(std::string(KluczBazowy) + "\\" + r.klucz, r.nazwa, widziana);
    if (!widziana) PokazPorade(e, 0, haslo);
    return;
  }
}

void Sufler(const Edytor& e, const std::string& haslo) {
  if (SuflerWlaczony(e)) PokazPorade(e, 1, haslo);
}

bool PodpowiedzOtwarta() {
  for (const ui::Form* f : ui::App().ModalForms())
    if (std::string(f->ClassName()) == "TFormHelp") return true;
  return false;
}

void PodlaczPorade(const Edytor& e, ui::SpeedButton& pomoc, ui::WinControl& ok, const std::string& haslo) {
  pomoc.OnClick = [&ok, haslo, &e](ui::Component*) {
    PokazPorade(e, 2, haslo);
    ok.SetFocus();
  };
}

void PodlaczPoradySposobow(const Edytor& e, ui::SpeedButton* const (&pomoce)[5], ui::WinControl& ok) {
  const char* const hasla[5] = {"Wartość stała", "Wartość zmienna", "Wartość zmienna", "Linia odniesienia",
                                "Płaszczyzna odniesienia"};
  for (int k = 0; k < 5; ++k) {
    pomoce[k]->SetCaption("?");
    PodlaczPorade(e, *pomoce[k], ok, hasla[k]);
  }
}

void OtwarcieDialogu(const Edytor& e, ui::Form& f, const std::string& sufler, ui::WinControl& ok, ui::WinControl& pole) {
  f.OnActivate = [sufler, &ok, &pole, raz = false, &e](ui::Component*) mutable {
    if (raz) return;
    raz = true;
    if (!sufler.empty()) Sufler(e, sufler);
    PierwszyFokus(ok, pole);
  };
}

void PierwszyFokus(ui::WinControl& ok, ui::WinControl& pole) {
  bool naOK = false;
  CzytajFlageRejestru(std::string(KluczBazowy) + "\\CLOSE", "HotKey", naOK);
  if (naOK && ok.Enabled()) ok.SetFocus();
  else pole.SetFocus();
}

void FokusNaOKPrzyOtwarciu(ui::Form& f, ui::WinControl& ok) {
  f.OnActivate = [&ok, raz = false](ui::Component*) mutable {
    if (raz) return;
    raz = true;
    ok.SetFocus();
  };
}

void PoradaDialogu(const Edytor& e, ui::Form& f, ui::SpeedButton& pomoc, ui::WinControl& ok, const std::string& porada,
                   const std::string& sufler) {
  pomoc.SetCaption("?");
  pomoc.SetHint("Porada");
  PodlaczPorade(e, pomoc, ok, porada);
  SuflerPrzyOtwarciu(e, f, sufler);
}

void SuflerPrzyOtwarciu(const Edytor& e, ui::Form& f, const std::string& sufler) {
  auto dotad = std::move(f.OnActivate);
  f.OnActivate = [sufler, dotad = std::move(dotad), raz = false, &e](ui::Component* c) mutable {
    if (!raz) {
      raz = true;
      if (!sufler.empty()) Sufler(e, sufler);
    }
    if (dotad) dotad(c);
  };
}

}  // namespace qd6::edytor
