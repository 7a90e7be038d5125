Flexible:     Yes
Workcenter:   WC01
  RGB:        255;0;0
  Release:    0
  Status:     A
  Machine:    M01
    Release:  5
    Status:   B
  Machine:    M02
    Release:  7
    Status:   C
Workcenter:   WC02
  Kolor:      0;255;0
  Start:      3
  Stan:       D
Workcenter:   Frezarka ³oœ
  RGB:        1;2;3
  Release:    4
  Status:     E
  Machine:    Frez 1
    Release:  1
    Status:   F
