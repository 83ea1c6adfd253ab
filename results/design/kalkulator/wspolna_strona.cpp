#include "results/design/kalkulator/wspolna_strona.h"

#include <cstdint>
#include <vector>

#include "common/plik_zadania.h"
#include "results/design/kalkulator/przekazanie.h"
#include "results/design/kalkulator/rysowanie.h"
#include "results/wyniki.h"
#include "ui/printer.h"

namespace qd6::zelbet {

namespace {

PlikZadania PlikLicznika(const std::string& folder) {
  return PlikZadania(SciezkaPrzekazania(folder, PlikSlotowStrony), 1);
}

// The job of a new page; false (with the message) when it cannot begin.
bool ZacznijStrone(const wyniki::Wyniki& w, ui::Printer& pr, const std::string& folder) {
  if (!folder.empty()) pr.Folder = folder;
  if (pr.BeginDoc()) return true;
  wyniki::Komunikat(w, "BŁĄD", "Nie można rozpocząć wydruku", pr.OutputFileName());
  return false;
}

// The page is printed and the slot file goes.
void ZakonczStrone(const wyniki::Wyniki& w, ui::Printer& pr, const std::string& folder) {
  if (pr.Printing() && !pr.EndDoc()) wyniki::Komunikat(w, "BŁĄD", "Błąd wydruku", pr.OutputFileName());
  UsunLicznikCwiartek(folder);
}

bool Zapisz(const wyniki::Wyniki& w, const std::string& folder, int licznik) {
  if (ZapiszLicznikCwiartek(folder, licznik)) return true;
  wyniki::Komunikat(w, "BŁĄD", "Błąd zapisu pliku", PlikSlotowStrony);
  return false;
}

// The counter of the page to print on, plus one. A slot file left from a
// job that no longer runs (the program ended with a page open) starts a new
// page.
int NastepnaCwiartka(ui::Printer& pr, const std::string& folder) {
  int n = CzytajLicznikCwiartek(folder) + 1;
  if (n > 1 && !pr.Printing()) {
    UsunLicznikCwiartek(folder);
    n = 1;
  }
  return n;
}

}  // namespace

int CzytajLicznikCwiartek(const std::string& folder) {
  std::uint8_t b = 0;
  if (PlikLicznika(folder).CzytajRekordSurowy(0, &b) != StanPliku::Ok) return 0;
  return b;
}

bool ZapiszLicznikCwiartek(const std::string& folder, int licznik) {
  const std::uint8_t b = static_cast<std::uint8_t>(licznik);
  return PlikLicznika(folder).ZapiszWszystkieSurowe(&b, 1) == StanPliku::Ok;
}

void UsunLicznikCwiartek(const std::string& folder) { (void)PlikLicznika(folder).Usun(); }  // clean-up: a missing counter is no fault

bool DrukujDwieCwiartki(const wyniki::Wyniki& w, const std::string& folder, const TRysunekStrony& rysuj) {
  ui::Printer& pr = ui::GetPrinter();
  for (;;) {
    const int n = NastepnaCwiartka(pr, folder);
    if (n >= 4) {
      // No room for two quarters: this page is printed, a new one begins.
      ZakonczStrone(w, pr, folder);
      continue;
    }
    if (n == 1) {
      pr.Title = TytulKalkulatora;
      ui::PrintDialog dialog;
      if (!dialog.Execute()) return false;
      if (!ZacznijStrone(w, pr, folder)) return false;
    }
    const int W = R(0.95 * pr.PageWidth()), H = R(0.7 * W);
    rysuj(pr.Canvas(), W, H, PrzesuniecieCwiartki(pr.PageHeight(), n));
    if (n == 3) {
      ZakonczStrone(w, pr, folder);
      return true;
    }
    return Zapisz(w, folder, n + 1);
  }
}

bool DrukujCwiartke(const wyniki::Wyniki& w, const std::string& folder, const TRysunekStrony& rysuj) {
  ui::Printer& pr = ui::GetPrinter();
  const int n = NastepnaCwiartka(pr, folder);
  if (n > 4) return false;
  if (n == 1) {
    pr.Title = "Kalkulator żelbetu - Przekroje";
    ui::PrintDialog dialog;
    if (!dialog.Execute()) return false;
    if (!ZacznijStrone(w, pr, folder)) return false;
  }
  const int W = R(0.95 * pr.PageWidth()), H = R(0.35 * W);
  rysuj(pr.Canvas(), W, H, PrzesuniecieCwiartki(pr.PageHeight(), n));
  if (n == 4) {
    ZakonczStrone(w, pr, folder);
    return true;
  }
  return Zapisz(w, folder, n);
}

}  // namespace qd6::zelbet
