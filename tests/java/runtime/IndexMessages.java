/** Java 11+ wording of index errors: arrays, strings and string builders. */
public class IndexMessages { public static void main(String[] a) {
 String[] tests = {"charAt","substring","substring1","sbcharAt","sbdelete","arr","sbsetCharAt","codePointAt","sbinsert","sbsubstring","arrneg","objarr","long2d"};
 for (String t : tests) { try { switch(t) {
  case "charAt": "abc".charAt(5); break;
  case "substring": "abc".substring(2,1); break;
  case "substring1": "abc".substring(4); break;
  case "sbcharAt": new StringBuilder("abc").charAt(7); break;
  case "sbdelete": new StringBuilder("abc").deleteCharAt(3); break;
  case "arr": int[] x = new int[0]; x[1]=2; break;
  case "sbsetCharAt": new StringBuilder("abc").setCharAt(-1,'x'); break;
  case "codePointAt": "abc".codePointAt(3); break;
  case "sbinsert": new StringBuilder("abc").insert(9,"x"); break;
  case "sbsubstring": new StringBuilder("abc").substring(1,9); break;
  case "arrneg": long[] y = new long[3]; y[-4]++; break;
  case "objarr": Object[] o = new String[2]; System.out.println(o[2]); break;
  case "long2d": char[][] g = new char[2][5]; g[1][5] = 'x'; break;
 } } catch (Exception e) { System.out.println(t + ": " + e); } } } }

