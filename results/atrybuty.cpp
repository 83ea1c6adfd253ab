#include "results/atrybuty.h"

#include <algorithm>
#include <cstdlib>

#include "common/liczby.h"
#include "results/warianty.h"

namespace qd6::wyniki {

namespace {

// SchematyWariantow, read from .WAR when it is empty.
bool Schematy(Wyniki& w) {
  if (!w.SchematyWariantow.empty()) return true;
  std::vector<TSchematObciazen> r;
  static_cast<void>(CzytajPlik(w, w.Plik("WAR", sizeof(TSchematObciazen)), r));  // its message is shown
  const std::size_t V = static_cast<std::size_t>(std::max(0, w.LiczbaWariantow()));
  if (r.size() > V) r.resize(V);
  w.SchematyWariantow = r;
  return !r.empty();
}

bool ZapiszWAR(Wyniki& w) {
  return w.Plik("WAR", sizeof(TSchematObciazen)).ZapiszWszystkie(w.SchematyWariantow) == StanPliku::Ok;
}

std::vector<std::int32_t> Edytowane(Wyniki& w) {
  if (!w.WariantyEdytowane.empty()) return w.WariantyEdytowane;
  return {w.BiezacyWariant};
}

void PoprawRozmiary(Wyniki& w) {
  const std::size_t V = w.SchematyWariantow.size();
  if (w.AtrybutyWariantow.size() < V) w.AtrybutyWariantow.resize(V, 0);
  if (w.NazwyWariantow.size() < V) w.NazwyWariantow.resize(V);
  if (w.MnoznikiDodatnie.size() < V) w.MnoznikiDodatnie.resize(V, 1.0);
  if (w.MnoznikiUjemne.size() < V) w.MnoznikiUjemne.resize(V, 1.0);
  if (w.MnoznikiDynamiczne.size() < V) w.MnoznikiDynamiczne.resize(V, 1.0);
  if (w.MnoznikiWariantowEN.size() < V) w.MnoznikiWariantowEN.resize(V, TWspolczynnikiEN{1.35, 0.85, 1.5, 0.7});
}

// The group slots of an edited variant after a save.
void UstawGrupy(TSchematObciazen& r, const EdycjaAtrybutu& e, std::size_t ileEdytowanych) {
  if (e.Wybor < 0) return;
  if (e.Wybor != AtrWarunkowy) {
    for (auto& g : r.GrupyWykluczen) g = 0;
    return;
  }
  if (ileEdytowanych > 1 && e.GrupaZListy > 0)
    r.GrupyWykluczen[0] = static_cast<std::uint8_t>(e.GrupaZListy);
  else if (ileEdytowanych > 1 && !e.GrupyWUzyciu)
    r.GrupyWykluczen[0] = 1;
}

}  // namespace

bool ZapiszTabeleWykluczen(Wyniki& w, const std::array<std::vector<std::int32_t>, 10>& kolumny) {
  Schematy(w);
  std::vector<TSchematObciazen> kopia = w.SchematyWariantow;
  const std::int32_t N = static_cast<std::int32_t>(kopia.size());
  // A conditional variant that leaves every group becomes variable: alone
  // it could never be taken, as a permanent one it would always be.
  for (TSchematObciazen& r : kopia) {
    for (auto& g : r.GrupyWykluczen) g = 0;
    if (r.Atrybut == AtrWarunkowy) r.Atrybut = AtrZmienny;
  }
  int g = 0;
  bool przepelnienie = false;
  for (int k = 1; k <= 10; ++k) {
    std::vector<std::int32_t> cz;
    for (std::int32_t v : kolumny[k - 1])
      if (v >= 1 && v <= N) cz.push_back(v);
    std::sort(cz.begin(), cz.end());
    cz.erase(std::unique(cz.begin(), cz.end()), cz.end());
    if (cz.size() == 1) {
      std::string tekst = "Grupa nr ";
      tekst.append(std::to_string(k)).append(" nie może zawierać");
      Komunikat(w, "UWAGA", tekst, "jednego wariantu");
      continue;
    }
    if (cz.size() < 2) continue;
    ++g;
    for (std::int32_t v : cz) {
      TSchematObciazen& r = kopia[v - 1];
      r.Atrybut = AtrWarunkowy;
      bool wolne = false;
      for (auto& s : r.GrupyWykluczen)
        if (s == 0) {
          s = static_cast<std::uint8_t>(g);
          wolne = true;
          break;
        }
      if (!wolne) przepelnienie = true;
    }
  }
  if (przepelnienie) {
    Komunikat(w, "UWAGA", "Jeden wariant nie może należeć do", "więcej niż czterech różnych grup");
    return false;
  }
  w.SchematyWariantow = kopia;
  ZapiszWAR(w);
  for (auto& gr : w.GrupyWykluczen) gr.clear();
  PoprawRozmiary(w);
  for (std::int32_t n = 1; n <= N; ++n) {
    const TSchematObciazen& r = w.SchematyWariantow[n - 1];
    w.AtrybutyWariantow[n - 1] = r.Atrybut;
    if (r.Atrybut == AtrWarunkowy)
      for (std::uint8_t s : r.GrupyWykluczen)
        if (s != 0) GrupaWykluczen(w, s, n);
  }
  return true;
}

bool ZapiszListeZaleznosci(const Wyniki& w, TSchematObciazen& rekord, const std::vector<std::int32_t>& lista) {
  if (lista.empty()) return true;
  // Runs of three or more consecutive numbers go as ranges ("5-9"), which
  // the list's reading expands again.
  std::vector<std::string> wpisy;
  for (std::size_t i = 0; i < lista.size();) {
    std::size_t j = i;
    while (j + 1 < lista.size() && std::abs(lista[j + 1]) == std::abs(lista[j]) + 1) ++j;
    if (j >= i + 2) {
      wpisy.push_back(std::to_string(std::abs(lista[i])) + "-" + std::to_string(std::abs(lista[j])));
      i = j + 1;
    } else {
      wpisy.push_back(std::to_string(std::abs(lista[i])));
      ++i;
    }
  }
  // The stored list holds 50 characters: it keeps the whole entries that
  // fit, never a number cut short (112 cut to 11 would name another
  // variant), and says what it leaves out.
  std::string t, pominiete;
  for (const std::string& wpis : wpisy) {
    if (pominiete.empty() && t.size() + (t.empty() ? 0 : 1) + wpis.size() <= 50) {
      if (!t.empty()) t.push_back(',');
      t.append(wpis);
    } else {
      pominiete += (pominiete.empty() ? "" : ",") + wpis;
    }
  }
  rekord.Zalezny.Ustaw(t);
  rekord.Sejsmiczny = lista[0] < 0 ? 1 : 0;  // byte 208: omitted when present
  if (pominiete.empty()) return true;
  Komunikat(w, "UWAGA", "Lista wariantów dłuższa niż 50 znaków", "Pominięto: " + pominiete);
  return false;
}

std::string OpisListyZaleznosci(const std::vector<std::int32_t>& lista) {
  std::string t = !lista.empty() && lista[0] > 0 ? "Dodaj gdy: " : "Nie dodaj gdy: ";
  for (std::size_t i = 0; i < lista.size(); ++i) {
    if (i > 0) t.push_back(',');
    t.append(std::to_string(std::abs(lista[i])));
  }
  return t;
}

bool ZapiszAtrybutWariantu(Wyniki& w, EdycjaAtrybutu e) {
  if (e.Plus == 0 || e.Minus == 0) {
    Komunikat(w, "UWAGA", "Mnożnik nie może być zerem", "Popraw");
    return false;
  }
  if (e.Wybor != AtrStaly && e.Wybor != AtrWylaczony && e.Plus != e.Minus) {
    Komunikat(w, "UWAGA", "Różne mnożniki obciążenia powinny być", "tylko w schemacie Stałym");
    std::string linia2 = "(";
    linia2.append(FormatujWartosc(w.Liczby, 0, 4, 4, e.Plus)).append(")");
    if (Komunikat(w, "PYTANIE", "Wprowadzić takie same mnożniki obciążenia?", linia2, "OK", ""))
      e.Minus = e.Plus;
  }
  Schematy(w);
  PoprawRozmiary(w);
  const auto ed = Edytowane(w);
  const std::int32_t N = static_cast<std::int32_t>(w.SchematyWariantow.size());
  if (ed.size() == 1 && ed[0] >= 1 && ed[0] <= N) w.SchematyWariantow[ed[0] - 1].Nazwa.Ustaw(e.Opis);
  for (std::int32_t v : ed) {
    if (v < 1 || v > N) continue;
    TSchematObciazen& r = w.SchematyWariantow[v - 1];
    if (e.Wybor >= 0) r.Atrybut = static_cast<std::uint8_t>(e.Wybor);
    r.Mnoznik[0] = static_cast<float>(e.Plus);
    r.Mnoznik[1] = static_cast<float>(e.Minus);
    r.Mnoznik[2] = static_cast<float>(e.Dynamiczny);
    w.MnoznikiDodatnie[v - 1] = r.Mnoznik[0];
    w.MnoznikiUjemne[v - 1] = r.Mnoznik[1];
    w.MnoznikiDynamiczne[v - 1] = r.Mnoznik[2];
    UstawGrupy(r, e, ed.size());
    if (e.Wybor == AtrZalezny) ZapiszListeZaleznosci(w, r, w.ListaZaleznosci);
    w.NazwyWariantow[v - 1] = r.Nazwa.Tekst();
    w.AtrybutyWariantow[v - 1] = r.Atrybut;
  }
  return ZapiszWAR(w);
}

bool ZapiszAtrybutWariantuEN(Wyniki& w, const EdycjaAtrybutu& e) {
  Schematy(w);
  PoprawRozmiary(w);
  const auto ed = Edytowane(w);
  const std::int32_t N = static_cast<std::int32_t>(w.SchematyWariantow.size());
  if (ed.size() == 1 && ed[0] >= 1 && ed[0] <= N) w.SchematyWariantow[ed[0] - 1].Nazwa.Ustaw(e.Opis);
  for (std::int32_t v : ed) {
    if (v < 1 || v > N) continue;
    TSchematObciazen& r = w.SchematyWariantow[v - 1];
    TWspolczynnikiEN& f = w.MnoznikiWariantowEN[v - 1];
    r.Wiodacy = 0;
    r.Scianki = 0;
    if (e.Wybor == AtrStaly) {
      f.GammaStale = e.Mnoznik;
      f.Ksi = e.Redukcja;
    } else if (e.Wybor >= AtrZmienny && e.Wybor <= AtrZalezny) {
      f.GammaZmienne = e.Mnoznik;
      f.Psi0 = e.Redukcja;
    }
    if (e.DynamicznyWidoczny) r.Mnoznik[2] = static_cast<float>(e.Dynamiczny);
    if (e.Wybor >= 0) r.Atrybut = static_cast<std::uint8_t>(e.Wybor);
    if (e.Wiodacy && e.WiodacyWidoczny) r.Wiodacy = 1;
    if (e.Scianki && e.ScianyWidoczne) r.Scianki = 1;
    w.MnoznikiDodatnie[v - 1] = r.Mnoznik[0];
    w.MnoznikiUjemne[v - 1] = r.Mnoznik[1];
    w.MnoznikiDynamiczne[v - 1] = r.Mnoznik[2];
    w.AtrybutyWariantow[v - 1] = r.Atrybut;
    UstawGrupy(r, e, ed.size());
    if (e.Wybor == AtrZalezny) ZapiszListeZaleznosci(w, r, w.ListaZaleznosci);
  }
  bool ok = ZapiszWAR(w);
  std::vector<TWspolczynnikiEN> en(w.MnoznikiWariantowEN.begin(), w.MnoznikiWariantowEN.begin() + N);
  return w.Plik("AEN", sizeof(TWspolczynnikiEN)).ZapiszWszystkie(en) == StanPliku::Ok && ok;
}

}  // namespace qd6::wyniki
