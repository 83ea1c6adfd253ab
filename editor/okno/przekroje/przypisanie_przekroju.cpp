// The window side of giving the current section to picked bars: a variable
// section along a line picked from node to node, the orientation dialog of
// space frames, shells and variable sections, and the construction length
// of a timber section in the other models.
#include <algorithm>
#include <cmath>

#include "editor/edycja/edycja.h"
#include "editor/okno/edycja/edycja_okna.h"
#include "editor/edytor.h"
#include "editor/okno/okno_dane.h"
#include "editor/okno/szkic.h"
#include "editor/przekroje/dlugosci_drewna.h"
#include "editor/okno/przekroje/dialogi_przekrojow.h"
#include "editor/okno/przekroje/kierunek_przekroju.h"
#include "editor/okno/przekroje/przekroje_okna.h"
#include "editor/przekroje/przekroje.h"

namespace qd6::edytor {

void PrzekrojeOkna::RozpocznijPrzekrojZmienny(Edytor& e, const std::string& prompt) {
  // The section is given along a picked line: the bars between the nodes
  // it passes, oriented from its first node, which the depth grows from.
  const std::int32_t numer = e.NumerPrzekroju;
  const TPrzekroj przekroj = e.Przekroje.BiezacyPrzekroj;
  okno_.KoniecTrybuEdycji(false, false);
  okno_.EdycjaGeometrii->RozpocznijWyborDlaPolecenia(
      prompt,
      [this, &e, numer, przekroj] {
        e.NumerPrzekroju = numer;
        e.Przekroje.BiezacyPrzekroj = przekroj;
        const NarzedzieWyboru n = e.Edycja.Narzedzie;
        // The arc tool hands over its three nodes; the bars along the arc
        // are picked here.
        if (n == NarzedzieWyboru::Luk) WykonajWybor(e);
        const bool linia = n == NarzedzieWyboru::Odcinek || n == NarzedzieWyboru::Lamana || n == NarzedzieWyboru::Luk;
        // Only a line pick knows its first node; a window pick starts at the
        // first node of the first bar picked.
        ZadajPrzekrojWybranym(e, linia, linia ? e.Edycja.PierwszyWezelOdcinka : 0);
        okno_.Przerysuj();
      },
      true, true);
}

void PrzekrojeOkna::RozpocznijUstawianieOsiPreta(Edytor& e) {
  okno_.KoniecTrybuEdycji(false, false);
  okno_.EdycjaGeometrii->RozpocznijWyborDlaPolecenia(
      "Ustawianie osi pręta - wybierz pręty",
      [this, &e] {
        const NarzedzieWyboru n = e.Edycja.Narzedzie;
        if (n == NarzedzieWyboru::Luk) WykonajWybor(e);
        if (e.ZbiorWyboru.empty()) return;
        // The bars follow the picked line from its first node.
        if (n == NarzedzieWyboru::Odcinek || n == NarzedzieWyboru::Lamana || n == NarzedzieWyboru::Luk)
          UporzadkujPretyWzdluzLinii(e, e.Edycja.PierwszyWezelOdcinka);
        okno_.Przerysuj();
        UstawOsiePretowWybranych(e);
        okno_.Przerysuj();
      },
      true, true);
}

void PrzekrojeOkna::ZadajPrzekrojWybranym(Edytor& e, bool wzdluzLinii, std::int32_t pierwszyWezel) {
  if (e.ZbiorWyboru.empty()) return;
  if (wzdluzLinii && pierwszyWezel > 0) UporzadkujPretyWzdluzLinii(e, pierwszyWezel);
  const TypModeluZadania t = e.TypModelu();
  const bool przestrzenny = t == TypModeluZadania::Rama3D || t == TypModeluZadania::Powloka;
  const bool zmienny = PrzekrojZmienny(e);
  StanPrzekrojow& s = e.Przekroje;
  const TPrzekroj& p = s.BiezacyPrzekroj;
  OpcjeNadaniaPrzekroju o;
  o.WezelPoczatku = pierwszyWezel;
  // The picked bars stay highlighted while the orientation is asked.
  struct KoniecWyroznienia {
    bool& flaga;
    ~KoniecWyroznienia() { flaga = false; }
  } wyroznienie{e.Rysunek.KierunkiPrzekrojow};
  e.Rysunek.KierunkiPrzekrojow = true;
  okno_.Przerysuj();
  if (przestrzenny || zmienny) {
    if (s.PytajOKierunek) {
      TFormKierPrz::Ustawienia u;
      u.TypModelu = static_cast<int>(t);
      u.Zmienny = zmienny;
      u.Drewno = p.Drewniany != 0;
      u.Zarys = p.MaZarys == 1;
      u.Kod = s.KodKierunku;
      u.Skala = s.SkalaPrzekroju;
      u.MaksymalnaDlugosc = s.MaksymalnaDlugosc;
      u.OsieEN = e.Materialy.UkladWspEN;
      for (std::int32_t n : e.ZbiorWyboru) u.Dlugosc += DlugoscPreta(e, n);
      const std::int32_t b = e.ZbiorWyboru.front();
      if (b >= 1 && b <= e.LiczbaPretow()) {
        const TPret& r = e.ElementyPretowe[b - 1];
        const std::int32_t w1 = std::abs(r.Wezel1), w2 = std::abs(r.Wezel2);
        if (w1 >= 1 && w2 >= 1 && w1 <= e.LiczbaWezlow() && w2 <= e.LiczbaWezlow()) {
          const TWezel& a = e.WspolrzedneWezlow[w1 - 1];
          const TWezel& c = e.WspolrzedneWezlow[w2 - 1];
          u.KatXZ = std::atan2(c.x - a.x, c.z - a.z);
        }
      }
      // "Układ wsp." shows the section axes of the picked bars while it is
      // ticked; the list goes with the dialog, whatever closes it.
      std::vector<std::int32_t>& lista = e.Rysunek.PretyKierunkowPrzekrojow;
      TFormKierPrz d(e_, u, [&, this](bool osie) {
        if (osie) lista = e.ZbiorWyboru;
        else lista.clear();
        okno_.Przerysuj();
      });
      const bool ok = MiejsceDialogu(d) == ui::mrOk;
      lista.clear();
      if (!ok) {
        e.ZbiorWyboru.clear();
        return;
      }
      s.PytajOKierunek = !d.CheckBoxStale.Checked();
      // Only space frames and shells take a global direction.
      s.KodKierunku = przestrzenny ? static_cast<std::uint8_t>(d.Kierunek()) : 0;
      s.SkalaPrzekroju = d.Skala(s.SkalaPrzekroju);
      if (u.Drewno) s.DlugoscKonstrukcyjna = d.Dlugosc();
      else if (zmienny) s.MaksymalnaDlugosc = std::max(0.0, d.Dlugosc());
    }
    if (p.Drewniany) o.DlugoscDrewna = s.DlugoscKonstrukcyjna;
    if (zmienny && !p.Drewniany) o.MaksymalnaDlugosc = s.MaksymalnaDlugosc;
  } else if (p.Drewniany) {
    // Other models: the construction length of the picked timber bars.
    double suma = 0;
    for (std::int32_t n : e.ZbiorWyboru) suma += DlugoscPreta(e, n);
    TFormDlDrewna d(e_, suma);
    if (MiejsceDialogu(d) == ui::mrOk) {
      o.DlugoscDrewna = d.Dlugosc();
      o.DrewnoKazdemu = true;
    }
  }
  NadajPrzekrojWybranym(e, o);
  // The bars that have the section now, the picked ones among them.
  s.PretyPrzekroju = PretyPrzekroju(e, e.NumerPrzekroju);
}

}  // namespace qd6::edytor
