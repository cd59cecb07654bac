.{
{
.{ÿÿÿ
Filslutsindikering
