// The copy of the task under its name with "_Kopia" and the archive made
// by the outside packer when the results window closes.
#include <chrono>

#include "common/archiwum_zadania.h"
#include "common/rejestr.h"
#include "platform/okna.h"
#include "platform/pliki.h"
#include "results/okno/okno_wynikow.h"
#include "results/rysunki/rysunek.h"
#include "ui/aplikacja.h"

namespace qd6::wyniki {

namespace {
const std::string kVurodaArchiwum = std::string(KluczBazowy) + "\\VURODA";
}  // namespace

void TFormWyniki::ZapiszKopieZadania() {
  Wyniki& w = w_;
  std::string blad;
  const std::string kopia = qd6::ZapiszKopieZadania(platform::GetCurrentFolder(), NazwaZadania, blad);
  if (!blad.empty()) Komunikat(w, "BŁĄD", "Błąd zapisu pliku", kopia + blad.substr(NazwaZadania.size()));
  NapisNaRysunku("Zapisano pod nazwą: " + kopia, Kolor(w, KolorZielony), w.Rysunek.WysokoscRysunku / 2);
}

bool TFormWyniki::ArchiwizujZadanie(const std::function<bool()>& czekaj) {
  Wyniki& w = w_;
  if (!Komunikat(w, "PYTANIE", "Archiwizować zadanie?", "", "Tak", "Nie")) return true;
  if (platform::FindWindow("TFormDane")) {
    w.OknoKomunikatow.PokazPytaj = false;
    Komunikat(w, "INFORMACJA", "Zakończ zadanie w module DANE");
    PaintBoxSzkicPaint();
    return false;
  }
  const std::string folder = platform::GetCurrentFolder(), n = NazwaZadania;
  std::string program, parametry, rozszerzenie;
  // A setting that cannot be read is empty: the packer's start says so.
  static_cast<void>(CzytajTekstRejestru(kVurodaArchiwum, "SciezkaPak", program));
  static_cast<void>(CzytajTekstRejestru(kVurodaArchiwum, "ParamPak", parametry));
  static_cast<void>(CzytajTekstRejestru(kVurodaArchiwum, "ExtPak", rozszerzenie));
  if (RozszerzenieArchiwumZadania(rozszerzenie)) {
    Komunikat(w, "BŁĄD", "Rozszerzenie archiwum jest rozszerzeniem pliku zadania", rozszerzenie);
    return false;
  }
  ui::Screen().SetCursor(ui::crHourGlass);
  const std::function<bool()> czekanie =
      czekaj ? czekaj : CzekanieOgraniczone(std::chrono::minutes(2), [] { ui::App().ProcessMessages(); });
  bool ok = true;
  for (const std::string& b : {n, n + "_Kopia"}) {
    if (b != n && !platform::FileExists(folder + "/" + b + ".OGL")) break;
    std::string powod;
    const WynikPakowania wynik = PakujZadanie(folder, b, program, parametry, rozszerzenie, czekanie, powod);
    if (wynik == WynikPakowania::StareArchiwum) Komunikat(w, "BŁĄD", "Błąd zapisu pliku", b + rozszerzenie);
    if (wynik == WynikPakowania::BrakPakera) Komunikat(w, "BŁĄD", powod);
    if (wynik == WynikPakowania::Przerwane) Komunikat(w, "BŁĄD", "Nie powstało archiwum", b + rozszerzenie);
    if (wynik != WynikPakowania::Gotowe) {
      ok = false;
      break;
    }
  }
  ui::Screen().SetCursor(ui::crDefault);
  return ok;
}

}  // namespace qd6::wyniki
