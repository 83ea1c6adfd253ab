#include "results/zestaw_okien/otoczenie_dialogow.h"

#include <algorithm>
#include <cstdlib>

#include "komunikaty/komunikat.h"
#include "komunikaty/komunikat_sufler.h"
#include "common/liczby.h"
#include "common/rejestr.h"
#include "results/dialogi/stan_uzytkowalnosci.h"
#include "results/warianty.h"
#include "results/wyniki.h"

namespace qd6::wyniki {

void NoweOtoczenieDialogow(Wyniki& w) { w.Dialogi = OtoczenieDialogow{}; }

void CzytajFokusNaOK(Wyniki& w) {
  bool f = false;
  if (!CzytajFlageRejestru(std::string(KluczBazowy) + "\\CLOSE", "HotKey", f)) f = false;
  w.Dialogi.FokusNaOK = f;
}

ui::TPoint& MiejsceDialogow(const Wyniki& w) { return w.Sufler.PolozenieDialogu; }

void PrzygotujDialog(const Wyniki& w, ui::Form& f, int dx, int dy) {
  f.SetColor(KolorTlaOkien());
  f.SetLeft(MiejsceDialogow(w).X + dx);
  f.SetTop(MiejsceDialogow(w).Y + dy);
}

int PokazDialogWMiejscu(const Wyniki& w, ui::Form& f) {
  PrzygotujDialog(w, f);
  const int wynik = f.ShowModal();
  MiejsceDialogow(w) = {f.Left(), f.Top()};
  return wynik;
}

void CzytajSchematyWariantow(Wyniki& w) {
  std::vector<TSchematObciazen> r;
  static_cast<void>(CzytajPlik(w, w.Plik("WAR", sizeof(TSchematObciazen)), r));  // its message is shown
  const std::size_t n = static_cast<std::size_t>(std::max(0, w.LiczbaWariantow()));
  if (r.size() > n) r.resize(n);
  w.SchematyWariantow = std::move(r);
}

bool ZapiszPlikiWariantow(Wyniki& w, bool zAEN) {
  bool ok = w.Plik("WAR", sizeof(TSchematObciazen)).ZapiszWszystkie(w.SchematyWariantow) == StanPliku::Ok;
  if (zAEN) {
    std::vector<TWspolczynnikiEN> en = w.MnoznikiWariantowEN;
    if (en.size() > w.SchematyWariantow.size()) en.resize(w.SchematyWariantow.size());
    ok = w.Plik("AEN", sizeof(TWspolczynnikiEN)).ZapiszWszystkie(en) == StanPliku::Ok && ok;
  }
  return ok;
}

int NajwyzszaGrupa(const Wyniki& w) {
  int g = 0;
  for (const TSchematObciazen& r : w.SchematyWariantow)
    if (r.Atrybut == AtrWarunkowy)
      for (std::uint8_t s : r.GrupyWykluczen) g = std::max<int>(g, s);
  return g;
}

std::string OpisGrupWariantu(const TSchematObciazen& r) {
  std::string t = "Grupa wykluczeń: ";
  bool pierwszy = true;
  for (std::uint8_t s : r.GrupyWykluczen) {
    if (s == 0) continue;
    if (!pierwszy) t.push_back('/');
    t.append(std::to_string(s));
    pierwszy = false;
  }
  return t;
}

std::vector<std::int32_t> ZapisanaListaZaleznosci(const TSchematObciazen& r) {
  std::vector<std::int32_t> l = RozbierzListeElementow(r.Zalezny.Tekst());
  if (r.Sejsmiczny == 1)
    for (auto& v : l) v = -v;
  return l;
}

std::string TekstJedynki(const Wyniki& w) { return w.Liczby.KropkaDziesietna ? "1.0" : "1,0"; }

std::string TekstMnoznika(const Wyniki& w, const std::string& sformatowany) {
  return sformatowany == "1" ? TekstJedynki(w) : sformatowany;
}

void ZaznaczZakres(Wyniki& w, ui::CheckListBox& l, int klikniety) {
  qd6::ZaznaczZakres(w.Dialogi.ZaznaczanieZakresu, l, klikniety);
}

void KlawiszeListyZakresu(Wyniki& w, ui::CheckListBox& l, std::function<void()> poZmianie) {
  qd6::KlawiszeListyZakresu(w.Dialogi.ZaznaczanieZakresu, l, std::move(poZmianie));
}

void FiltrujKlawiszMnoznika(ui::KeyChar& k, bool ujemne) { FiltrujZnakLiczby(false, ujemne, k); }

}  // namespace qd6::wyniki
