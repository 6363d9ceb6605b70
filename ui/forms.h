#pragma once

class TForm1;
class TForm2;
class TForm3;
class TForm4;
class TForm5;

// The program's five windows, set while start-up creates them and cleared when
// they are destroyed; every part of the program reaches the others through these.
extern TForm1* Form1;
extern TForm2* Form2;
extern TForm3* Form3;
extern TForm4* Form4;
extern TForm5* Form5;
