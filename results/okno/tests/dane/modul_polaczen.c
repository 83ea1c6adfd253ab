/* A stand-in of a steel-connection module for the tests of the hand-off:
   it writes the record it is given to the file named by
   MODUL_POLACZEN_ZAPIS (MODUL_POLACZEN_ROZMIAR bytes) and, like a module
   that keeps its settings, writes MODUL_POLACZEN_WARTOSC into the 32-bit
   word at MODUL_POLACZEN_STAN of the record. Built with
   MODUL_Z_OKNEM it takes the main window's handle before the record, as
   the module of column bases does. */
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#ifdef MODUL_Z_OKNEM
void WymiarujPolaczenie(void* okno, void* rekord) {
  (void)okno;
#else
void WymiarujPolaczenie(void* rekord) {
#endif
  const char* plik = getenv("MODUL_POLACZEN_ZAPIS");
  const char* rozmiar = getenv("MODUL_POLACZEN_ROZMIAR");
  if (plik && rozmiar) {
    FILE* f = fopen(plik, "wb");
    if (f) {
      fwrite(rekord, 1, (size_t)atol(rozmiar), f);
      fclose(f);
    }
  }
  const char* stan = getenv("MODUL_POLACZEN_STAN");
  const char* wartosc = getenv("MODUL_POLACZEN_WARTOSC");
  if (stan && wartosc) {
    int v = atoi(wartosc);
    memcpy((char*)rekord + atol(stan), &v, sizeof v);
  }
}
