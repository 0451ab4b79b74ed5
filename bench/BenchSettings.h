#pragma once

// Personal facts and a confirmed intake preference, so that a day view opens without asking for them.
inline constexpr char kConfirmedUserSettings[] =
    "[Caloric Need]\nAge=40\nWeight=180\nIdeal Weight=180\nActivity=5\nSex=0\n"
    "[NIP]\nF1=1800\nT1=2400\nF2=40\nT2=80\nF3=200\nT3=400\nF4=40\nT4=70\n"
    "F5=10\nT5=25\nF6=100\nT6=300\nF7=1000\nT7=2400\n";
