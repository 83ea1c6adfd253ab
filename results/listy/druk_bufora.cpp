#include "results/listy/druk_bufora.h"

#include "common/bufor_listy.h"
#include "komunikaty/komunikat.h"
#include "results/listy/lista.h"
#include "results/listy/opis_wydruku.h"
#include "results/listy/wyjscie.h"
#include "results/wyniki.h"
#include "ui/printer.h"

namespace qd6::wyniki {

bool DrukujBuforListy(Wyniki& w, const std::string& tytul, const std::function<void()>& przedDrukiem) {
  // The buffer's lines for the split warning of the print description.
  TLista l;
  l.Max = w.BuforListy.Linie;
  if (!OpisWydrukuListy(w, l)) return false;
  ui::Printer& p = ui::GetPrinter();
  bool zaczete = p.Printing();
  if (!zaczete) {
    p.Title = tytul;
    ui::PrintDialog dialog;
    zaczete = dialog.Execute();
  }
  if (!zaczete) return false;
  TStanList& s = w.Listy;
  s.TrybWyjscia = 1;
  if (przedDrukiem) przedDrukiem();
  DrukarkaLinii d(w, p);
  bool ok = NaglowekWydruku(w, d, nullptr) && d.Linia("", "Times New Roman");
  for (std::size_t i = 0; ok && i < w.BuforListy.Linie.size(); ++i) {
    const std::string& t = w.BuforListy.Linie[i];
    ok = d.Linia(t, "Courier New", !t.empty() && t[0] != ' ');
  }
  // The deflection data's "Rysunek modelu" prints the model alone.
  if (ok && s.DrukujRysunekZListe) ok = d.Rysunek(s.DrukDanychUgiec);
  // The page ends, and the header is written back, also after a failure
  // half way.
  KoniecWydruku(w, d);
  s.TrybWyjscia = 0;
  if (!ok && !p.Printing()) Komunikat(w, "BŁĄD", "Nie można rozpocząć wydruku", p.OutputFileName());
  return ok;
}

}  // namespace qd6::wyniki
