#include "results/dialogi/otoczenie_dialogow.h"

#include <algorithm>
#include <cstdlib>

#include "common/komunikat.h"
#include "common/komunikat_sufler.h"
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
  CzytajPlik(w, w.Plik("WAR", sizeof(TSchematObciazen)), r);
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

std::vector<char> StanZaznaczen(const ui::CheckListBox& l) {
  std::vector<char> s(static_cast<std::size_t>(l.Items().Count()));
  for (int i = 0; i < l.Items().Count(); ++i) s[static_cast<std::size_t>(i)] = l.Checked(i);
  return s;
}

int KliknietaPozycja(const ui::CheckListBox& l, const std::vector<char>& zapamietane) {
  for (int i = 0; i < l.Items().Count(); ++i) {
    const bool przed = static_cast<std::size_t>(i) < zapamietane.size() && zapamietane[static_cast<std::size_t>(i)];
    if (przed != l.Checked(i)) return i;
  }
  return l.ItemIndex();
}

void ZaznaczZakres(Wyniki& w, ui::CheckListBox& l, int klikniety) {
  OtoczenieDialogow& o = w.Dialogi;
  if (!o.ZaznaczanieZakresu || klikniety < 0) return;
  const int n = l.Items().Count();
  int najblizszy = -1;
  for (int d = 1; d < n && najblizszy < 0; ++d) {
    if (klikniety - d >= 0 && l.Checked(klikniety - d))
      najblizszy = klikniety - d;
    else if (klikniety + d < n && l.Checked(klikniety + d))
      najblizszy = klikniety + d;
  }
  if (najblizszy < 0) {
    o.ZaznaczanieZakresu = false;
    return;
  }
  if (najblizszy < klikniety) {
    for (int i = najblizszy; i < klikniety; ++i) l.SetChecked(i, true);
  } else {
    for (int i = klikniety; i <= najblizszy; ++i) l.SetChecked(i, true);
  }
}

int LiczbaZaznaczonych(const ui::CheckListBox& l) {
  int m = 0;
  for (int i = 0; i < l.Items().Count(); ++i) m += l.Checked(i) ? 1 : 0;
  return m;
}

void KlawiszeListyZakresu(Wyniki& w, ui::CheckListBox& l, std::function<void()> poZmianie) {
  l.OnKeyDown = [&w, &l, poZmianie](ui::Component*, ui::Word& k, ui::ShiftState s) {
    if (k == ui::VK_SHIFT && (s & (ui::ssShift | ui::ssAlt | ui::ssCtrl)) == ui::ssShift) {
      w.Dialogi.ZaznaczanieZakresu = true;
      return;
    }
    if (k == ui::VK_CONTROL && KlawiszZaznaczen(l, k) && poZmianie) poZmianie();
  };
  l.OnKeyUp = [&w](ui::Component*, ui::Word&, ui::ShiftState) { w.Dialogi.ZaznaczanieZakresu = false; };
}

void FiltrujKlawiszMnoznika(ui::KeyChar& k, bool ujemne) { FiltrujZnakLiczby(false, ujemne, k); }

}  // namespace qd6::wyniki
