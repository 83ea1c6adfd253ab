#include "komunikaty/wydruk_linii.h"

#include <algorithm>
#include <cmath>

namespace qd6 {

namespace {

int Zaokr(double x) { return static_cast<int>(std::lround(x)); }

}  // namespace

WydrukLinii::WydrukLinii(StanWydrukuLinii s, TNaglowekZadania& h, const UstawieniaDrukarki& d, ui::Printer& p,
                         int domyslnieLinii, PolozenieStopki stopka)
    : s_(s), h_(h), d_(d), p_(p), domyslnieLinii_(domyslnieLinii), stopka_(stopka) {}

int WydrukLinii::LiniiStrony() const { return h_.LiniiNaStronie > 0 ? h_.LiniiNaStronie : domyslnieLinii_; }

bool WydrukLinii::PoczatekStrony() {
  // A job that another print ended (the drawing print, the closing of the
  // window) is begun anew, not continued.
  if (s_.NowyDokument || !p_.Printing()) {
    p_.SetOrientation(ui::poPortrait);
    if (!p_.BeginDoc()) return false;
    s_.PikseleNaMm = static_cast<double>(p_.PageWidth()) / std::max(1, d_.PrintSkala);
    s_.NowyDokument = false;
    s_.StronaZakonczona = false;
  } else if (s_.StronaZakonczona) {
    if (!p_.NewPage()) return false;
    s_.StronaZakonczona = false;
  }
  p_.Canvas().Brush.Style = ui::bsClear;
  return true;
}

// Margins of 0 in the task mean the printer's smallest ones.
int WydrukLinii::Lewo() const {
  const int L = h_.SpacjeZLewej ? h_.SpacjeZLewej : d_.Lewy;
  return Zaokr((L - d_.Lewy) * s_.PikseleNaMm);
}

int WydrukLinii::Gora(int linia) const {
  const int T = h_.PusteLinieNaGorze ? h_.PusteLinieNaGorze : d_.Gorny;
  return Zaokr((T - d_.Gorny + 4.0 * linia) * s_.PikseleNaMm);
}

bool WydrukLinii::Linia(const std::string& tekst, const std::string& kroj, bool gruby) {
  if (!p_.Printing()) return false;
  // A line after a finished page of the job opens the next page.
  if (s_.StronaZakonczona && !PoczatekStrony()) return false;
  ui::Canvas& c = p_.Canvas();
  c.Font.Name = kroj;
  c.Font.Size = 10;
  c.Font.Style = gruby ? ui::FontStyles{ui::fsBold} : ui::FontStyles{0};
  c.Font.Color = ui::clBlack;
  if (!tekst.empty()) c.TextOut(Lewo(), Gora(s_.LiniiWBuforze), tekst);
  ++s_.LiniiWBuforze;
  return DalejNaStronie();
}

bool WydrukLinii::Odstep(int n) {
  if (!p_.Printing()) return false;
  s_.LiniiWBuforze += std::max(0, n);
  return DalejNaStronie();
}

bool WydrukLinii::DalejNaStronie() {
  const int N = LiniiStrony();
  // With numbered pages the footer takes the last line place. A picture
  // may pass the last place: the page ends all the same.
  if (h_.PierwszaStrona >= 0 && s_.LiniiWBuforze >= N - 1) {
    StopkaStrony();
    return !NaglowekCiagu || (PoczatekStrony() && NaglowekCiagu());
  }
  if (s_.LiniiWBuforze >= N) {
    s_.LiniiWBuforze = 0;
    KoniecStrony();
    return !NaglowekCiagu || (PoczatekStrony() && NaglowekCiagu());
  }
  return true;
}

void WydrukLinii::StopkaStrony() {
  if (!p_.Printing()) return;
  ui::Canvas& c = p_.Canvas();
  c.Font.Name = "Times New Roman";
  c.Font.Size = 10;
  c.Font.Style = 0;
  const int L = h_.SpacjeZLewej ? h_.SpacjeZLewej : d_.Lewy;
  const int szerokosc = Zaokr((180.0 - L) * p_.PageWidth() / std::max(1, d_.PrintSkala));
  std::string kreski = "-";
  while (c.TextWidth(kreski) < szerokosc && kreski.size() < 1000) kreski += "-";
  const std::string tekst = kreski + " " + std::to_string(h_.PierwszaStrona);
  const int y = stopka_ == PolozenieStopki::OdGory
                    ? Zaokr(s_.PikseleNaMm * (d_.Wysokosc - d_.Dolny - d_.Gorny - 5))
                    : p_.PageHeight() - Zaokr(d_.Dolny * s_.PikseleNaMm) - c.TextHeight(tekst);
  c.TextOut(Lewo(), y, tekst);
  ++h_.PierwszaStrona;
  KoniecStrony();
  s_.LiniiWBuforze = 0;
}

void WydrukLinii::KoniecStrony() {
  if (!p_.Printing()) return;
  // With HP4L the job goes on: the next line begins the next page.
  if (d_.HP4L) {
    s_.StronaZakonczona = true;
    return;
  }
  p_.EndDoc();
  s_.NowyDokument = true;
}

}  // namespace qd6
